#pragma once
// A db_post_worker child process: starts it, collects what it reports, kills it.
//
// The worker opens the table through db::Table and posts rows (worker, first), (worker, first + 1),
// ... It prints "posted WORKER SEQ BEGIN END" after each post() that returned (BEGIN and END: the
// steady clock in microseconds around the call, comparable across processes), and an error as
// "CLASS: MESSAGE" on stderr with exit code 2.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace dbprocess {

class WorkerProcess {
public:
    struct Post {
        QString worker;
        int seq = 0;
        qint64 beginUs = 0;
        qint64 endUs = 0;
    };

    // With waitForGo the worker opens the table, reports "ready" and waits for go() before posting.
    WorkerProcess(const QString& directory, const QString& worker, int first, int count, bool waitForGo = false);
    ~WorkerProcess(); // kills a worker that still runs

    bool start(int timeoutMs);
    // True once the worker has reported "ready"; false when it ended or the time ran out first.
    bool waitForReady(int timeoutMs);
    void go();
    // True once at least n posts are reported; false when it ended or the time ran out first.
    bool waitForPosts(int n, int timeoutMs);
    // SIGKILL, then waits for the end and collects what the worker wrote before it died.
    void kill();
    bool waitForFinished(int timeoutMs);
    // Ended by itself with exit code 0.
    bool succeeded() const;

    const std::vector<Post>& posts() const { return m_posts; }
    // Complete output lines that are neither a post nor "ready".
    const QStringList& unexpectedLines() const { return m_unexpected; }
    // Everything the worker wrote to stderr so far.
    QString errors();

private:
    void collect();

    QProcess m_process;
    QStringList m_arguments;
    QByteArray m_partialLine;
    std::vector<Post> m_posts;
    QStringList m_unexpected;
    QByteArray m_errors;
    bool m_ready = false;
};

} // namespace dbprocess
