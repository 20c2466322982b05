/*
 * Runs a CUPS scheduler inside a temporary folder for one test. The constructor writes two
 * settings files that put the socket, spool, cache, state and logs inside that folder, and creates
 * those folders. It then starts cupsd and polls it with lpstat until it reports running, until ten
 * seconds pass, or until cupsd exits. Any failure is kept in error_. Tool and ClientEnvironment
 * send CUPS clients to this scheduler's socket through CUPS_SERVER. Stop ends cupsd, and the
 * destructor calls Stop as well.
 */
#include "tests/cable_sheet/private_scheduler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace test {

namespace {

// The CUPS programs live in sbin, which an ordinary account's PATH lacks.
QString FindProgram(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    // The PATH search comes first, so a cupsd found on PATH is preferred over the one in sbin.
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    // A short write counts as a failure, because the byte count must match the whole UTF-8 text.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

PrivateScheduler::PrivateScheduler()
{
    const QString cupsd = FindProgram(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        error_ = QStringLiteral("cupsd is not installed (scripts/install-deps.sh test installs it)");
        return;
    }
    const QString root = dir_.path();
    // Anyone who reaches the socket may run it: only the test's user can.
    const bool written =
        Write(root + QStringLiteral("/cupsd.conf"),
              QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                             "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n")
                  .arg(root)) &&
        Write(root + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/access_log\nErrorLog %1/error_log\n"
                             "PageLog %1/page_log\nFileDevice Yes\n")
                  .arg(root));
    // These are the folders that cups-files.conf names; cupsd expects them to exist already.
    const bool made = written && QDir(root).mkpath(QStringLiteral("spool")) && QDir(root).mkpath(QStringLiteral("tmp")) &&
                      QDir(root).mkpath(QStringLiteral("cache")) && QDir(root).mkpath(QStringLiteral("state"));
    if (!made) {
        error_ = QStringLiteral("the scheduler's settings could not be written in ") + root;
        return;
    }
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so QProcess tracks the scheduler itself, and stopping it
    // ends it.
    cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                         QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    QElapsedTimer clock;
    clock.start();
    QString status;
    // Leaving as soon as cupsd exits, for example after a bad setting, avoids waiting out the full
    // ten seconds.
    while (clock.elapsed() < 10000 && cupsd_.state() != QProcess::NotRunning) {
        Tool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status);
        if (status.contains(QStringLiteral("is running")))
            return;
        QThread::msleep(50);
    }
    // Both cupsd's own output and its error_log go into the message, since a startup failure may
    // show up in either.
    QFile log(root + QStringLiteral("/error_log"));
    (void)log.open(QIODevice::ReadOnly);
    error_ = QStringLiteral("the scheduler does not answer: ") + QString::fromUtf8(cupsd_.readAll()) +
             QString::fromUtf8(log.readAll());
}

PrivateScheduler::~PrivateScheduler() { Stop(); }

int PrivateScheduler::Tool(const QString& name, const QStringList& args, QString* output) const
{
    QProcess tool;
    tool.setProcessEnvironment(ClientEnvironment());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(FindProgram(name), args);
    const bool ended = tool.waitForFinished(10000);
    if (output)
        *output = QString::fromUtf8(tool.readAll());
    // -1 stands for a timeout or a crash, which keeps those apart from the tool's own exit codes.
    return ended && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

QProcessEnvironment PrivateScheduler::ClientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), dir_.path() + QStringLiteral("/cups.sock"));
    // Pointing HOME at the temporary folder keeps the user's own lpoptions from applying.
    env.insert(QStringLiteral("HOME"), dir_.path());  // no lpoptions of the user's
    // Without these variables, the default destination is whatever this scheduler has, or none at
    // all.
    env.remove(QStringLiteral("PRINTER"));
    env.remove(QStringLiteral("LPDEST"));
    return env;
}

void PrivateScheduler::Stop()
{
    // A second call, such as the destructor after an explicit Stop, does nothing.
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    cupsd_.terminate();
    // If cupsd ignores the terminate request for ten seconds, it is killed.
    if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(10000);
    }
}

}  // namespace test
