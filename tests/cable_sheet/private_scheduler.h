#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test {

// A CUPS scheduler of the test's own, run by the test's user: its settings,
// spool and socket lie in a temporary folder, so the machine's scheduler and
// printers stay as they are. It is stopped and its folder removed at the end.
class PrivateScheduler {
public:
    PrivateScheduler();
    ~PrivateScheduler();

    // Why it did not start; empty once it answers.
    QString Error() const { return error_; }

    // Runs a CUPS tool (lpadmin, cupsreject...) against this scheduler and
    // gives its exit status; its output goes to *output.
    int Tool(const QString& name, const QStringList& args, QString* output = nullptr) const;

    // The environment of a program that is to print through this scheduler
    // only, without the user's own printer choices.
    QProcessEnvironment ClientEnvironment() const;

    void Stop();

private:
    QTemporaryDir dir_;
    QProcess cupsd_;
    QString error_;
};

}  // namespace test
