// The application object of Ambrill: the text table and the start-up
// sequence that ends when the main dialog closes.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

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

  // Installs the text table as the application context's text lookup.
  static void InstallTextLookup();

  // Installs the translation of a language id at start-up (the settings
  // dialog's language table provides it); without one the built-in English
  // texts are used.
  static void SetTranslationLoader(std::function<void(int languageId)> loader);

  // The process command line in its Windows form (set by the entry).
  void SetCommandLine(const std::string& commandLine) { commandLine_ = commandLine; }
  // The arguments after the program's name: [--to PROFILE]... FILE... or a
  // task file. Without them, the raw command line's task file is taken.
  void SetArguments(const std::vector<std::string>& arguments) { arguments_ = arguments; }

 private:
  std::string commandLine_;
  std::vector<std::string> arguments_;
  QStringList startMessages_;
};

// The one application object.
extern CkovMoveItApp theApp;
