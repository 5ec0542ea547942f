// qthost: a host with a Qt event loop of its own. It makes its QApplication, loads libMirvan.so,
// and calls JobDesc on the job named on its command line; inside the editor it clicks "Update Pay
// Scales" and Cancel. After the call it works in the pay-scale window left open (Next, Edit, a new
// "Points on Scale", Post), then unloads the library and looks whether the window and its table file
// are gone. Each finding is one line on standard output; the exit status is 0 when all held.
//
//   qthost TITLE DEPARTMENT SECTION POINTS

#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>

#include <cstdio>

namespace {

QWidget* topLevel(const QString& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption)
            return w;
    return nullptr;
}

template <class T> T* control(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

bool click(QWidget* window, const char* name) {
    auto* button = control<QAbstractButton>(window, name);
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Open file descriptors of this process on a file named name.
int descriptorsOn(const QString& name) {
    int count = 0;
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
        if (QFileInfo(fd.symLinkTarget()).fileName() == name)
            ++count;
    return count;
}

int report(bool held, const char* what) {
    std::printf("%s %s\n", held ? "ok" : "FAILED", what);
    return held ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: qthost TITLE DEPARTMENT SECTION POINTS\n");
        return 2;
    }
    const QString library = qEnvironmentVariable("MIRVAN_BUILD_LIB") + "/libMirvan.so";
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "qthost: %s\n", dlerror());
        return 1;
    }
    auto jobDesc = reinterpret_cast<decltype(&JobDesc)>(dlsym(handle, "JobDesc"));

    int failures = 0;
    // Runs inside the editor's modal loop.
    QTimer::singleShot(0, [&] {
        QWidget* editor = topLevel("Job Description/Person Specification");
        failures += report(editor != nullptr, "editor shown");
        failures += report(click(editor, "Payscales"), "Update Pay Scales clicked");
        failures += report(topLevel("Pay Scales") != nullptr, "pay-scale window shown");
        failures += report(click(editor, "Cancel1"), "Cancel clicked");
    });
    mirvan::LongString title(argv[1]), department(argv[2]), section(argv[3]);
    jobDesc(title.data(), department.data(), section.data());

    QWidget* window = topLevel("Pay Scales");
    failures += report(window != nullptr, "pay-scale window open after JobDesc");
    auto* grade = control<QLineEdit>(window, "EditGrade");
    auto* points = control<QLineEdit>(window, "EditPointsonScale");
    auto* navigator = control<QWidget>(window, "DBNavigator");
    if (grade && points && navigator) {
        const QString first = grade->text();
        failures += report(click(navigator, "Next") && grade->text() != first, "Next moved to the next grade");
        failures += report(click(navigator, "Edit"), "Edit clicked");
        points->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(points, Qt::Key_End);
        QTest::keyClick(points, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(points, QString::fromLocal8Bit(argv[4]));
        failures += report(click(navigator, "Post"), "Post clicked");
        std::printf("posted %s %s\n", qPrintable(grade->text()), qPrintable(points->text()));
    } else {
        failures += report(false, "pay-scale window's controls found");
    }
    failures += report(descriptorsOn("PAY.DB") > 0, "PAY.DB open while the window is");

    dlclose(handle);
    failures += report(topLevel("Pay Scales") == nullptr && QApplication::topLevelWidgets().isEmpty(),
                       "no window left after unloading");
    failures += report(descriptorsOn("PAY.DB") == 0, "PAY.DB closed after unloading");
    // The host's loop goes on without the library.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return failures == 0 ? 0 : 1;
}
