// mirvan-tables create DIR [--sample]
// Creates the five empty tables of the module in DIR (made when missing); with --sample also writes
// the demo's sample data. Refuses, writing nothing, when a table file exists there already.

#include "tables/sampledata.h"
#include "tables/tablefiles.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

void error(const QString& text) { std::fprintf(stderr, "mirvan-tables: %s\n", qPrintable(text)); }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool sample = args.removeAll(QStringLiteral("--sample")) > 0;
    if (args.size() != 2 || args[0] != QLatin1String("create")) {
        std::fprintf(stderr, "usage: mirvan-tables create DIR [--sample]\n");
        return 2;
    }
    const QString directory = args[1];

    const QStringList existing = tools::existingTableFiles(directory);
    if (!existing.isEmpty()) {
        for (const QString& file : existing)
            error(QStringLiteral("table file exists already: %1").arg(file));
        error(QStringLiteral("nothing was written"));
        return 1;
    }
    try {
        tools::createTables(directory);
        if (sample)
            tools::writeSampleData(directory);
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return 1;
    }
    std::printf("Created the five tables%s in %s\n", sample ? " with sample data" : "", qPrintable(directory));
    return 0;
}
