/*
 * Drives one child process through its pipes: launch, an optional ready/go handshake, waits
 * bounded by a deadline, and a kill or normal end. Child output reaches the object's state through
 * collect(), which the waits, kill() and errors() call. posts() and unexpectedLines() are
 * therefore only as fresh as the last of those calls.
 */
#include "workerprocess.h"

#include <QDeadlineTimer>

namespace dbprocess {

WorkerProcess::WorkerProcess(const QString& directory, const QString& worker, int first, int count, bool waitForGo)
    : m_arguments{directory, worker, QString::number(first), QString::number(count)} {
    if (waitForGo)
        m_arguments << QStringLiteral("--wait-for-go");
}

WorkerProcess::~WorkerProcess() {
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool WorkerProcess::start(int timeoutMs) {
    m_process.start(QStringLiteral(DB_POST_WORKER), m_arguments);
    return m_process.waitForStarted(timeoutMs);
}

bool WorkerProcess::waitForReady(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Output already buffered counts before the first wait, so the call can succeed without
    // waiting.
    collect();
    while (!m_ready && m_process.state() == QProcess::Running && !deadline.hasExpired()) {
        // Each pass waits only for the time left, so many small reads cannot stretch the total.
        // The collect() after it also picks up the last output of a child that has just ended.
        m_process.waitForReadyRead(int(deadline.remainingTime()));
        collect();
    }
    return m_ready;
}

void WorkerProcess::go() {
    m_process.write("go\n");
    m_process.waitForBytesWritten(5000);
}

bool WorkerProcess::waitForPosts(int n, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    collect();
    while (int(m_posts.size()) < n && m_process.state() == QProcess::Running && !deadline.hasExpired()) {
        m_process.waitForReadyRead(int(deadline.remainingTime()));
        collect();
    }
    return int(m_posts.size()) >= n;
}

void WorkerProcess::kill() {
    m_process.kill();
    m_process.waitForFinished(30000);
    collect();
}

bool WorkerProcess::waitForFinished(int timeoutMs) {
    const bool finished = m_process.waitForFinished(timeoutMs);
    // Collected on a timeout too, so posts() shows how far a worker that still runs has come.
    collect();
    return finished;
}

bool WorkerProcess::succeeded() const {
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QString WorkerProcess::errors() {
    collect();
    return QString::fromUtf8(m_errors);
}

// Parses the complete lines read so far; a line cut off by a kill stays pending and is never counted.
void WorkerProcess::collect() {
    m_errors += m_process.readAllStandardError();
    m_partialLine += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        // Decoding starts only at a complete line, so a UTF-8 character split between two reads is
        // not broken.
        const QString line = QString::fromUtf8(m_partialLine.left(end));
        m_partialLine.remove(0, end + 1);
        const QStringList parts = line.split(QLatin1Char(' '));
        bool ok[3] = {false, false, false};
        // "posted A 7 100 250" gives worker A, number 7, begin 100 and end 250. A worker name with
        // a space makes six parts, and that line ends up among the unexpected ones, as does one
        // with a number that does not parse.
        if (parts.size() == 5 && parts[0] == QLatin1String("posted")) {
            Post post{parts[1], parts[2].toInt(&ok[0]), parts[3].toLongLong(&ok[1]), parts[4].toLongLong(&ok[2])};
            if (ok[0] && ok[1] && ok[2]) {
                m_posts.push_back(post);
                continue;
            }
        }
        if (line == QLatin1String("ready"))
            m_ready = true;
        else
            m_unexpected << line;
    }
}

} // namespace dbprocess
