#include "transfer/shell/single_instance.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>

#include "platform/local_socket.h"

namespace shell {

namespace {

const char kGreeting[] = "ambrill-1\n";
constexpr qint64 kMaxRequest = 4 * 1024 * 1024;  // room for many files

// True when the peer of the connected socket runs as this user.
bool SameUser(const QLocalSocket* socket) {
  return platform::PeerIsThisUser(static_cast<int>(socket->socketDescriptor()));
}

}  // namespace

QString InstanceKey(const std::string& stateFilePath) {
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(stateFilePath), QCryptographicHash::Sha1).toHex().left(16);
  const QString name = QString("ferrona-ambrill-%1-%2").arg(platform::RealUser()).arg(QString::fromLatin1(digest));
  // The user's runtime folder when there is one (private to the user and the
  // same for every start of the session); else the temporary folder.
  const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + "/" + name;
  return name;
}

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

bool SingleInstance::HandOver(const QString& key, const QStringList& arguments, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(key);
  if (!socket.waitForConnected(timeoutMs) || !SameUser(&socket)) return false;
  // One argument a line; a line break inside an argument cannot be carried.
  QByteArray request(kGreeting);
  for (const QString& argument : arguments) {
    if (argument.contains('\n')) return false;
    request += "arg " + argument.toUtf8() + "\n";
  }
  request += "end\n";
  if (request.size() > kMaxRequest) return false;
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
      // The greeting, one line per argument, then "end".
      const QByteArray all = socket->peek(kMaxRequest);
      if (!all.endsWith("\nend\n")) return;
      const QList<QByteArray> lines = all.left(all.size() - 1).split('\n');
      socket->read(all.size());
      if (lines.isEmpty() || lines.front() + "\n" != kGreeting) {
        socket->abort();
        return;
      }
      QStringList arguments;
      for (int i = 1; i + 1 < lines.size(); ++i) {
        if (!lines[i].startsWith("arg ")) {
          socket->abort();
          return;
        }
        arguments << QString::fromUtf8(lines[i].mid(4));
      }
      socket->write("ok\n");
      socket->flush();
      socket->disconnectFromServer();
      emit Requested(arguments);
    });
  }
}

}  // namespace shell
