// One Ambrill window per queue: the first start answers on a local socket;
// a later start hands its task file (or only the wish to see the window) to
// it and ends. Only processes of the same user are listened to.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <string>

namespace shell {

// The socket name for the queue kept in stateFilePath (and this user).
QString InstanceKey(const std::string& stateFilePath);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);

  // Hands taskPath (absolute; empty: none) to the running instance; true
  // when one answered that it took it.
  static bool HandOver(const QString& key, const QString& taskPath, int timeoutMs = 3000);
  // Starts answering later starts; false when the socket cannot be made.
  bool Listen();

 signals:
  // A later start asked for the window; taskPath is its task file or empty.
  void Requested(const QString& taskPath);

 private:
  void OnConnection();

  QString key_;
  QLocalServer server_;
};

}  // namespace shell
