/*
 * Checks how readProfileString finds a key in an INI-style file and which text it returns, from
 * parsing and decoding to the length limit and the kinds of file it accepts. The fixture points
 * WINDIR at a temporary directory, the tests write files there and then ask for them by bare name.
 * A default such as ERROR is passed in, so a failed lookup can be told from a value that is
 * present but empty. FifoWriter runs a second thread so that a reader stuck on a FIFO ends in a
 * failed comparison instead of a hung test.
 */
#include "platform/system/profile.h"

#include "tempdir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Bare profile names are looked for in $WINDIR; each test gets a fresh one.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = qgetenv("WINDIR");
        // Recorded before WINDIR is overwritten, and apart from its value, so that TearDown can
        // remove a variable that was not set rather than leave it set to nothing.
        m_hadWindir = qEnvironmentVariableIsSet("WINDIR");
        qputenv("WINDIR", m_dir.path().toLocal8Bit());
    }
    // Runs before the fixture's members are destroyed, so WINDIR stops naming the temporary
    // directory while that directory still exists.
    void TearDown() override {
        if (m_hadWindir)
            qputenv("WINDIR", m_saved);
        else
            qunsetenv("WINDIR");
    }
    // The QFile closes when the helper returns, which flushes the content before the reader opens
    // the file. A failed ASSERT leaves this helper but not the test that called it.
    void write(const QString& name, const QByteArray& content) {
        QFile file(m_dir.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    testsupport::TempDir m_dir;
    QByteArray m_saved;
    bool m_hadWindir = false;
};

// The bytes of a literal, embedded NULs included.
template <std::size_t N> QByteArray bytes(const char (&literal)[N]) { return QByteArray(literal, N - 1); }

struct Case {
    const char* name;
    std::optional<QByteArray> content; // nullopt: no file
    const char* section;
    const char* key;
    QString expected;
};

TEST_F(ProfileTest, ReadsValuesAsTheSystemReaderDoes) {
    // Built through bytes() because a plain conversion from the literal would stop at the NUL and
    // lose the rest of the value, and the case would then prove nothing.
    const QByteArray nul = bytes("[Default]\nDirectory=/da\0ta\n");
    // The NUL in the first line must not end the search: a NUL cuts the value it stands in, not
    // the file.
    const QByteArray binary = bytes("\xff\xfe\x00\x01\n[Default]\n\x80\x81=\x82\nDirectory=/srv/jobs\n");
    const QString depot = QString::fromUtf8("/srv/d\xc3\xa9p\xc3\xb4t");
    // The search settles on the first section whose name matches. With Other=1 in the first
    // Default and Directory in the second, the result is ERROR, not /two. A header without its
    // closing bracket opens no section, so the lines after it still belong to the section before.
    const Case cases[] = {
        {"missing file", std::nullopt, "Default", "Directory", "ERROR"},
        {"empty file", QByteArray(), "Default", "Directory", "ERROR"},
        {"plain", "[Default]\nDirectory=/srv/jobs\n", "Default", "Directory", "/srv/jobs"},
        {"section and key in any case", "[DEFAULT]\ndirectory=/srv/jobs\n", "default", "DIRECTORY", "/srv/jobs"},
        {"blanks around names and value", " [ Default ] \n \t Directory \t=  /srv/my jobs \t\n", "Default", "Directory",
         "/srv/my jobs"},
        {"CR LF line ends", "[Default]\r\nDirectory=/srv/jobs\r\nOther=x\r\n", "Default", "Directory", "/srv/jobs"},
        {"CR line ends", "[Default]\rDirectory=/srv/jobs\r", "Default", "Directory", "/srv/jobs"},
        {"no final line end", "[Default]\nDirectory=/srv/jobs", "Default", "Directory", "/srv/jobs"},
        {"missing section", "[Other]\nDirectory=/srv/jobs\n", "Default", "Directory", "ERROR"},
        {"missing key", "[Default]\nDir=/srv/jobs\n", "Default", "Directory", "ERROR"},
        {"key of another section", "[Default]\n[Security]\nDirectory=/srv/jobs\n", "Default", "Directory", "ERROR"},
        {"key before any section", "Directory=/srv/jobs\n[Default]\n", "Default", "Directory", "ERROR"},
        {"comment line", "[Default]\n;Directory=/old\nDirectory=/srv/jobs\n", "Default", "Directory", "/srv/jobs"},
        {"indented comment", "[Default]\n  ; Directory=/old\n", "Default", "Directory", "ERROR"},
        {"empty value is a value", "[Security]\nLevel=\n", "Security", "Level", ""},
        {"value kept as written", "[Security]\nLevel=01\n", "Security", "Level", "01"},
        {"equals sign inside the value", "[Default]\nDirectory=a=b\n", "Default", "Directory", "a=b"},
        {"matching quotes dropped", "[Default]\nDirectory=\"/srv/my jobs\"\n", "Default", "Directory", "/srv/my jobs"},
        {"unmatched quote kept", "[Default]\nDirectory=\"/srv/jobs\n", "Default", "Directory", "\"/srv/jobs"},
        {"duplicate key: the first counts", "[Default]\nDirectory=/one\nDirectory=/two\n", "Default", "Directory",
         "/one"},
        {"duplicate section: the first counts", "[Default]\nDirectory=/one\n[Default]\nDirectory=/two\n", "Default",
         "Directory", "/one"},
        {"key only in a duplicate section", "[Default]\nOther=1\n[Default]\nDirectory=/two\n", "Default", "Directory",
         "ERROR"},
        {"unclosed section header is ignored", "[Default]\n[Security\nDirectory=/srv/jobs\n", "Default", "Directory",
         "/srv/jobs"},
        {"line without equals sign", "[Default]\nDirectory\n", "Default", "Directory", "ERROR"},
        {"value ends at a NUL", nul, "Default", "Directory", "/da"},
        {"binary bytes around the key", binary, "Default", "Directory", "/srv/jobs"},
        {"UTF-8 value", "[Default]\nDirectory=/srv/d\xc3\xa9p\xc3\xb4t\n", "Default", "Directory", depot},
        {"Latin-1 value", "[Default]\nDirectory=/srv/d\xe9p\xf4t\n", "Default", "Directory", depot},
        {"byte-order mark", "\xef\xbb\xbf[Default]\nDirectory=/srv/jobs\n", "Default", "Directory", "/srv/jobs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, so a case without content really meets a missing
        // file.
        QFile::remove(m_dir.file("Quorix.ini"));
        if (c.content)
            write("Quorix.ini", *c.content);
        EXPECT_EQ(sys::readProfileString("Quorix.ini", c.section, c.key, "ERROR"), c.expected);
    }
}

// The buffer holds 1023 characters and a terminating NUL. A value of 5000 is cut to 1023, one of
// exactly 1023 comes back whole, and a default that is too long is cut in the same way.
TEST_F(ProfileTest, ValueAndDefaultArriveThroughA1024ByteBuffer) {
    const QString longValue(5000, QLatin1Char('x'));
    // L follows the 5000-character line, so finding it also shows that the rest of a long line is
    // skipped and not taken for a new one.
    write("long.ini", "[S]\nK=" + longValue.toLatin1() + "\nL=" + QByteArray(1023, 'y') + "\n");
    EXPECT_EQ(sys::readProfileString("long.ini", "S", "K", "d"), QString(1023, QLatin1Char('x')));
    EXPECT_EQ(sys::readProfileString("long.ini", "S", "L", "d"), QString(1023, QLatin1Char('y')));
    EXPECT_EQ(sys::readProfileString("long.ini", "S", "missing", longValue), QString(1023, QLatin1Char('x')));
    // The default loses its trailing blanks too, although it does not come from the file.
    EXPECT_EQ(sys::readProfileString("long.ini", "S", "missing", "ERROR  \t"), "ERROR");

    // A cut counts characters and never splits one.
    QString wide(1022, QLatin1Char('a'));
    wide += QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80"); // two characters outside the BMP
    write("wide.ini", "[S]\nK=" + wide.toUtf8() + "\n");
    // Of the 1023 characters allowed, 1022 are the letter a and one is the first wide character.
    // That one takes two UTF-16 units in a QString, hence left(1024). Counting units instead would
    // stop at 1023 and split the pair.
    EXPECT_EQ(sys::readProfileString("wide.ini", "S", "K", "d"), wide.left(1024));
}

TEST_F(ProfileTest, BareNamesComeFromTheSettingsDirectoryOtherNamesAsGiven) {
    // The two files share a name but hold different levels, so the value returned tells which of
    // them was read.
    write("sc", "[Security]\nLevel=1\n");
    testsupport::TempDir elsewhere;
    {
        // The inner scope closes the file, and so flushes it, before the reads below.
        QFile file(elsewhere.file("sc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Security]\nLevel=0\n");
    }
    EXPECT_EQ(sys::readProfileString("sc", "Security", "Level", "ERROR"), "1");
    EXPECT_EQ(sys::readProfileString(elsewhere.file("sc"), "Security", "Level", "ERROR"), "0");

    // A directory where the file should be reads as a missing file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Quorix.ini"));
    EXPECT_EQ(sys::readProfileString("Quorix.ini", "Default", "Directory", "ERROR"), "ERROR");
}

// Keeps writing a settings text into the FIFO at path for any reader that opens it, until stopped.
// A reader blocked in its open is released by this writer and reads the text.
class FifoWriter {
public:
    // Path and text are captured by value, so the thread does not depend on the caller's
    // arguments.
    FifoWriter(const QString& path, const QByteArray& text)
        : m_thread([this, path = QFile::encodeName(path), text] {
              while (!m_stop) {
                  // With O_NONBLOCK, opening a FIFO for writing fails at once while no reader has
                  // it open. The loop therefore polls every 20 ms and keeps seeing m_stop, where a
                  // blocking open could wait for ever and hold up the destructor.
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    // The flag must be set before the join, or the loop would not end. The join itself is
    // required, since destroying a thread that is still joinable terminates the program.
    ~FifoWriter() {
        m_stop = true;
        m_thread.join();
    }

private:
    // Atomic because the test thread sets it while the writer thread reads it. It is declared
    // before m_thread so that it is initialised when the thread starts.
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// Only a regular file (or a link to one) of at most kProfileFileMax bytes is read; anything else
// reads as a missing file, without blocking and without reading more than the bound.
TEST_F(ProfileTest, OnlyBoundedRegularFilesAreRead) {
    const QByteArray level = "[Security]\nLevel=1\n";
    // A file of the given size: the level, then comment lines.
    const auto padded = [&](qsizetype size) {
        // Each round adds at most 80 bytes, line end included, and lands exactly on the size. For
        // size 100, the 19 bytes of the level are followed by one line of 80 and then a lone line
        // end.
        QByteArray content = level;
        while (content.size() < size)
            content += QByteArray(std::min<qsizetype>(size - content.size(), 80) - 1, ';') + '\n';
        return content.left(size);
    };
    const QString sc = m_dir.file("sc");
    // Both padded files carry a readable level near their start, so one byte of size is all that
    // separates ERROR from 1.
    const struct {
        const char* name;
        std::function<void()> make;
        QString expected;
    } cases[] = {
        {"link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", sc)); }, "ERROR"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(sc).constData(), 0600), 0); }, "ERROR"},
        {"one byte over the bound", [&] { write("sc", padded(sys::kProfileFileMax + 1)); }, "ERROR"},
        {"exactly at the bound", [&] { write("sc", padded(sys::kProfileFileMax)); }, "1"},
        {"link to a regular file",
         [&] {
             write("level.ini", level);
             ASSERT_TRUE(QFile::link(m_dir.file("level.ini"), sc));
         },
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself and not its target. The name must be free, because making a link
        // or a FIFO fails where an entry already exists.
        QFile::remove(sc);
        c.make();
        // A reader that opened the FIFO and waited for a writer would read the level.
        std::optional<FifoWriter> writer;
        // Uses lstat so that a link is judged as a link and not by what it points to; of these
        // cases, just the FIFO gets a writer. The writer is destroyed at the end of the round,
        // which stops its thread before the next case removes the FIFO.
        struct stat made {};
        if (::lstat(QFile::encodeName(sc).constData(), &made) == 0 && S_ISFIFO(made.st_mode))
            writer.emplace(sc, level);
        // If the reader did wait on the FIFO, the writer would hand it the level and the result
        // would be 1, which differs from the expected ERROR.
        EXPECT_EQ(sys::readProfileString("sc", "Security", "Level", "ERROR"), c.expected);
    }
}

} // namespace
