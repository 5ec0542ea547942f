#include "platform/system/profile.h"

#include "platform/system/settingsdirectory.h"
#include "platform/system/textcodec.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {
namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

// What arrives through the reader's buffer: up to the first NUL, at most kProfileValueMax
// characters, never half of a surrogate pair.
QString throughBuffer(QString value) {
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    qsizetype units = 0;
    for (int chars = 0; units < value.size() && chars < kProfileValueMax; ++chars)
        units +=
            (value[units].isHighSurrogate() && units + 1 < value.size() && value[units + 1].isLowSurrogate()) ? 2 : 1;
    value.truncate(units);
    return value;
}

QString unquoted(const QString& value) {
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The content of the file at path, or nothing when it is not a regular file (a link to one is
// followed), cannot be read or holds more than kProfileFileMax bytes. The open does not wait for a
// writer when the path is a FIFO; the type is checked on the opened file itself.
std::optional<QByteArray> readSettingsFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        content.emplace();
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || content->size() + n > kProfileFileMax) {
                content.reset();
                break;
            }
            if (n == 0)
                break;
            content->append(chunk, n);
        }
    }
    ::close(fd);
    return content;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString readProfileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue) {
    QString fallback = defaultValue;
    while (!fallback.isEmpty() && isBlank(fallback.back()))
        fallback.chop(1);
    fallback = throughBuffer(fallback);

    const std::optional<QByteArray> read = readSettingsFile(settingsFilePath(fileName));
    if (!read)
        return fallback;
    const QByteArray& content = *read;

    enum class Where { Outside, InSection, Done };
    Where where = Where::Outside;
    // Lines end at CR or LF; the empty line between CR and LF is skipped like any empty line.
    qsizetype pos = 0;
    while (pos <= content.size() && where != Where::Done) {
        qsizetype end = pos;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n')
            ++end;
        // Each line is decoded on its own, so damaged bytes on one line do not spoil the others.
        const QString line = trimBlanks(decodeText(QByteArrayView(content).sliced(pos, end - pos)));
        pos = end + 1;

        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close < 0)
                continue; // not a section header: ignored
            const bool target = sameName(trimBlanks(QStringView(line).mid(1, close - 1)), section);
            if (where == Where::InSection)
                where = Where::Done; // the first section of that name has ended
            else if (target)
                where = Where::InSection;
            continue;
        }
        if (where != Where::InSection)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue; // no key on this line
        if (sameName(trimBlanks(QStringView(line).left(equals)), key))
            return throughBuffer(unquoted(trimBlanks(QStringView(line).mid(equals + 1))));
    }
    return fallback;
}

} // namespace sys
