// One Ambrill window per queue: the first start answers on a local socket;
// a later start hands its arguments (a task file, or files and the devices
// to send them to; none: only the wish to see the window) to it and ends.
// Only processes of the same user are listened to.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

namespace shell {

// The socket name for the queue kept in stateFilePath (and this user).
QString InstanceKey(const std::string& stateFilePath);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);

  // Hands the arguments (paths absolute) to the running instance; true when
  // one answered that it took them.
  static bool HandOver(const QString& key, const QStringList& arguments, int timeoutMs = 3000);
  // Starts answering later starts; false when the socket cannot be made.
  bool Listen();

 signals:
  // A later start asked for the window, with its arguments.
  void Requested(const QStringList& arguments);

 private:
  void OnConnection();

  QString key_;
  QLocalServer server_;
};

}  // namespace shell
