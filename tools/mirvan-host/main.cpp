// mirvan-host: the demo host. Loads libMirvan.so the way a host program does and calls JobDesc
// with the job named on the command line.
//
//   mirvan-host [--demo DIR] TITLE DEPARTMENT SECTION
//
// With --demo, DIR receives a settings directory (DIR/settings: "Quorix.ini" naming DIR/data as the
// data directory, "sc" granting level "1") and a sample data directory (DIR/data, made by
// mirvan-tables), each only when missing; WINDIR is then set to DIR/settings.

#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using JobDescFn = decltype(&JobDesc);

fs::path programDirectory() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Runs "mirvan-tables create DATA --sample" from this program's directory; true when it succeeded.
bool runTablesTool(const fs::path& data) {
    const std::string tool = (programDirectory() / "mirvan-tables").string();
    std::vector<std::string> args{tool, "create", data.string(), "--sample"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Prepares DIR/settings and DIR/data when they are missing. False (with a message) on failure.
bool prepareDemo(const fs::path& dir) {
    std::error_code ec;
    const fs::path settings = dir / "settings";
    const fs::path data = dir / "data";
    fs::create_directories(settings, ec);
    if (ec) {
        std::fprintf(stderr, "mirvan-host: cannot create %s: %s\n", settings.c_str(), ec.message().c_str());
        return false;
    }
    if (!fs::exists(settings / "Quorix.ini") &&
        !writeFile(settings / "Quorix.ini", "[Default]\r\nDirectory=" + fs::absolute(data).string() + "\r\n"))
        return false;
    if (!fs::exists(settings / "sc") && !writeFile(settings / "sc", "[Security]\r\nLevel=1\r\n"))
        return false;
    if (!fs::exists(data) && !runTablesTool(data)) {
        std::fprintf(stderr, "mirvan-host: cannot create the sample data in %s\n", data.c_str());
        return false;
    }
    setenv("WINDIR", fs::absolute(settings).c_str(), 1);
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: mirvan-host [--demo DIR] TITLE DEPARTMENT SECTION\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--demo") {
        if (!prepareDemo(args[1]))
            return 1;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 3)
        return usage();

    const fs::path library = programDirectory().parent_path() / "lib" / "libMirvan.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "mirvan-host: %s\n", dlerror());
        return 1;
    }
    auto jobDesc = reinterpret_cast<JobDescFn>(dlsym(handle, "JobDesc"));
    if (!jobDesc) {
        std::fprintf(stderr, "mirvan-host: %s\n", dlerror());
        return 1;
    }

    mirvan::LongString title(args[0]), department(args[1]), section(args[2]);
    jobDesc(title.data(), department.data(), section.data());
    // The library stays loaded: Qt's objects it created live until the process ends.
    return 0;
}
