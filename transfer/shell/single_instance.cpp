#include "transfer/shell/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalSocket>

namespace shell {

namespace {

const char kGreeting[] = "ambrill-1\n";
constexpr qint64 kMaxRequest = 64 * 1024;

// True when the peer of the connected socket runs as this user.
bool SameUser(const QLocalSocket* socket) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  const int fd = static_cast<int>(socket->socketDescriptor());
  return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

QString InstanceKey(const std::string& stateFilePath) {
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(stateFilePath), QCryptographicHash::Sha1).toHex().left(16);
  return QString("ferrona-ambrill-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
}

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

bool SingleInstance::HandOver(const QString& key, const QString& taskPath, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(key);
  if (!socket.waitForConnected(timeoutMs) || !SameUser(&socket)) return false;
  QByteArray request(kGreeting);
  request += taskPath.isEmpty() ? QByteArray("raise\n") : "task " + taskPath.toUtf8() + "\n";
  socket.write(request);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  }
  return socket.readLine() == "ok\n";
}

bool SingleInstance::Listen() {
  // The queue's lock is ours, so a socket left by a process that died is
  // stale and goes.
  QLocalServer::removeServer(key_);
  return server_.listen(key_);
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!SameUser(socket)) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->bytesAvailable() > kMaxRequest) {
        socket->abort();
        return;
      }
      // The greeting line, then one request line.
      const QByteArray all = socket->peek(kMaxRequest);
      if (all.count('\n') < 2) return;
      const QByteArray greeting = socket->readLine();
      const QByteArray request = socket->readLine().chopped(1);
      if (greeting != kGreeting) {
        socket->abort();
        return;
      }
      QString taskPath;
      if (request.startsWith("task ")) {
        taskPath = QString::fromUtf8(request.mid(5));
      } else if (request != "raise") {
        socket->abort();
        return;
      }
      socket->write("ok\n");
      socket->flush();
      socket->disconnectFromServer();
      emit Requested(taskPath);
    });
  }
}

}  // namespace shell
