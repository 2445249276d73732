// The application object of Ambrill: the text table and the start-up
// sequence that ends when the main dialog closes.
#pragma once

#include <QString>
#include <string>

class CkovMoveItApp {
 public:
  CkovMoveItApp();
  virtual ~CkovMoveItApp();

  // The text of id translated in the context "Application"; false for
  // unknown ids (out untouched).
  static bool GetAppString(int id, QString& out);

  // Takes the task named on the command line, builds the session, shows the
  // main dialog and returns when it has closed. Always 0.
  int run();

  // The process command line in its Windows form (set by the entry).
  void SetCommandLine(const std::string& commandLine) { commandLine_ = commandLine; }

 private:
  std::string commandLine_;
};

// The one application object.
extern CkovMoveItApp theApp;
