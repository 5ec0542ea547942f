// Helper process of the multi-process tests: posts rows to the POSTS table through db::Table.
//
//   db_post_worker DIRECTORY WORKER FIRST COUNT [--wait-for-go]
//
// Posts rows (WORKER, FIRST) .. (WORKER, FIRST + COUNT - 1), each by append, field writes and post,
// and prints "posted WORKER SEQ BEGIN END" once post() has returned. With --wait-for-go it opens the
// table, prints "ready" and reads one line from stdin before the first post. A failure is printed as
// "CLASS: MESSAGE" on stderr, exit code 2.

#include "postrow.h"

#include "platform/db/errors.h"
#include "platform/db/table.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

long long nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int run(const QStringList& args) {
    const bool waitForGo = args.size() == 5 && args[4] == QLatin1String("--wait-for-go");
    bool firstOk = false, countOk = false;
    const int first = args.value(2).toInt(&firstOk);
    const int count = args.value(3).toInt(&countOk);
    if ((args.size() != 4 && !waitForGo) || !firstOk || !countOk) {
        std::fprintf(stderr, "usage: db_post_worker DIRECTORY WORKER FIRST COUNT [--wait-for-go]\n");
        return 1;
    }
    const QString& worker = args[1];

    db::Table table;
    table.setDatabaseName(args[0]);
    table.setTableName(QString::fromLatin1(dbprocess::kTableName));
    table.open();
    db::Field* workerField = table.fieldByName(QStringLiteral("Worker"));
    db::Field* seqField = table.fieldByName(QStringLiteral("Seq"));
    db::Field* titleField = table.fieldByName(QStringLiteral("Title"));
    db::Field* notesField = table.fieldByName(QStringLiteral("Notes"));

    if (waitForGo) {
        std::printf("ready\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
    }
    const QByteArray workerUtf8 = worker.toUtf8();
    for (int seq = first; seq < first + count; ++seq) {
        table.append();
        workerField->setAsString(worker);
        seqField->setAsInteger(seq);
        titleField->setAsString(dbprocess::titleFor(worker, seq));
        notesField->setAsString(dbprocess::notesFor(worker, seq));
        const long long begin = nowUs();
        table.post();
        const long long end = nowUs();
        // One write per line: a kill never leaves half a line that reads as a post.
        std::printf("posted %s %d %lld %lld\n", workerUtf8.constData(), seq, begin, end);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return run(app.arguments().mid(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", sys::classNameOf(e), e.what());
        return 2;
    }
}
