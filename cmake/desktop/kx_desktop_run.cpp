// kx_desktop_run PROGRAM [ARGS...]
//
// Runs PROGRAM on a desktop of its own: an Xvfb server (a free display picked by -displayfd)
// with a freedesktop tray host (trayer), both children of this process that die with it
// (PR_SET_PDEATHSIG), so that a test killed by CTest's timeout leaves no X server behind.
// PROGRAM starts once the tray selection _NET_SYSTEM_TRAY_S0 has an owner, with DISPLAY set
// and QT_QPA_PLATFORM=xcb; when it ends, trayer and Xvfb are stopped (TERM, then KILL) and its
// exit status is returned (128 + signal when it was killed).
//
// A test listing (--gtest_list_tests, used by gtest_discover_tests) runs PROGRAM directly.
// The output of Xvfb and trayer goes to unnamed temporary files (nothing is left behind, even
// when this process is killed), printed when the desktop does not come up.
//
// Tests use it through kx_add_desktop_test() in cmake/KxTesting.cmake.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

volatile sig_atomic_t TestPid = 0;
volatile sig_atomic_t StopRequested = 0;

void OnStopSignal(int Sig)
{
    StopRequested = Sig;
    if (TestPid > 0)
        kill(TestPid, Sig);
}

long long NowMs()
{
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return static_cast<long long>(T.tv_sec) * 1000 + T.tv_nsec / 1000000;
}

void SleepMs(int Ms)
{
    timespec T{Ms / 1000, static_cast<long>(Ms % 1000) * 1000000L};
    while (nanosleep(&T, &T) != 0 && errno == EINTR) {
    }
}

// An unnamed file for a child's output; -1 when none can be made (the output is then dropped).
int MakeLog()
{
    const char* Tmp = getenv("TMPDIR");
    int Fd = open(Tmp && *Tmp ? Tmp : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (Fd < 0)
        Fd = open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    return Fd;
}

// In a freshly forked child: die with the parent, read nothing, write into Log.
void PrepareChild(pid_t Parent, int Log, int Sig)
{
    prctl(PR_SET_PDEATHSIG, Sig);
    if (getppid() != Parent)
        _exit(127);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    int In = open("/dev/null", O_RDONLY);
    if (In >= 0) {
        dup2(In, 0);
        close(In);
    }
    const int Out = Log >= 0 ? Log : open("/dev/null", O_WRONLY);
    if (Out >= 0) {
        dup2(Out, 1);
        dup2(Out, 2);
    }
}

pid_t Spawn(const std::vector<std::string>& Args, int Log, int KeepFd = -1)
{
    const pid_t Parent = getpid();
    const pid_t Pid = fork();
    if (Pid != 0)
        return Pid;
    PrepareChild(Parent, Log, SIGTERM);
    if (KeepFd >= 0)
        fcntl(KeepFd, F_SETFD, 0);
    std::vector<char*> Argv;
    for (const std::string& A : Args)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    execvp(Argv[0], Argv.data());
    fprintf(stderr, "kx_desktop_run: cannot start %s: %s\n", Argv[0], strerror(errno));
    _exit(127);
}

// Waits for Pid up to TimeoutMs; true when it ended (its status in Status).
bool WaitFor(pid_t Pid, int TimeoutMs, int& Status)
{
    const long long End = NowMs() + TimeoutMs;
    for (;;) {
        const pid_t R = waitpid(Pid, &Status, WNOHANG);
        if (R == Pid || (R < 0 && errno == ECHILD))
            return true;
        if (NowMs() >= End)
            return false;
        SleepMs(5);
    }
}

void Stop(pid_t Pid)
{
    if (Pid <= 0)
        return;
    int Status = 0;
    kill(Pid, SIGTERM);
    if (!WaitFor(Pid, 3000, Status)) {
        kill(Pid, SIGKILL);
        waitpid(Pid, &Status, 0);
    }
}

void PrintLog(const char* Name, int Log)
{
    if (Log < 0)
        return;
    fprintf(stderr, "---- %s\n", Name);
    char Buf[4096];
    off_t At = 0;
    ssize_t N;
    while ((N = pread(Log, Buf, sizeof Buf, At)) > 0) {
        fwrite(Buf, 1, size_t(N), stderr);
        At += N;
    }
}

// Reads the display number that Xvfb writes on the pipe; -1 on timeout or end of file.
int ReadDisplay(int Fd, int TimeoutMs)
{
    std::string Text;
    const long long End = NowMs() + TimeoutMs;
    while (Text.find('\n') == std::string::npos) {
        const long long Left = End - NowMs();
        if (Left <= 0)
            return -1;
        pollfd P{Fd, POLLIN, 0};
        const int R = poll(&P, 1, static_cast<int>(Left));
        if (R < 0 && errno == EINTR)
            continue;
        if (R <= 0)
            return -1;
        char Buf[64];
        const ssize_t N = read(Fd, Buf, sizeof Buf);
        if (N <= 0)
            return -1;
        Text.append(Buf, static_cast<size_t>(N));
    }
    return atoi(Text.c_str());
}

// Polls until the tray selection of screen 0 has an owner.
bool WaitForTray(const std::string& Display, pid_t Tray, int TimeoutMs)
{
    const long long End = NowMs() + TimeoutMs;
    xcb_connection_t* C = nullptr;
    while (!C) {
        C = xcb_connect(Display.c_str(), nullptr);
        if (xcb_connection_has_error(C)) {
            xcb_disconnect(C);
            C = nullptr;
            if (NowMs() >= End)
                return false;
            SleepMs(10);
        }
    }
    const char Name[] = "_NET_SYSTEM_TRAY_S0";
    xcb_intern_atom_reply_t* Atom =
        xcb_intern_atom_reply(C, xcb_intern_atom(C, 0, sizeof Name - 1, Name), nullptr);
    bool Owned = false;
    while (Atom && !Owned) {
        xcb_get_selection_owner_reply_t* R =
            xcb_get_selection_owner_reply(C, xcb_get_selection_owner(C, Atom->atom), nullptr);
        Owned = R && R->owner != XCB_NONE;
        free(R);
        int Status = 0;
        if (Owned || NowMs() >= End || waitpid(Tray, &Status, WNOHANG) == Tray)
            break;
        SleepMs(10);
    }
    free(Atom);
    xcb_disconnect(C);
    return Owned;
}

int ExitCodeOf(int Status)
{
    if (WIFEXITED(Status))
        return WEXITSTATUS(Status);
    if (WIFSIGNALED(Status))
        return 128 + WTERMSIG(Status);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: kx_desktop_run PROGRAM [ARGS...]\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--gtest_list_tests") == 0) {
            execvp(argv[1], argv + 1);
            perror("kx_desktop_run");
            return 127;
        }
    }

    struct sigaction Sa{};
    Sa.sa_handler = OnStopSignal;
    sigemptyset(&Sa.sa_mask);
    sigaction(SIGTERM, &Sa, nullptr);
    sigaction(SIGINT, &Sa, nullptr);
    sigaction(SIGHUP, &Sa, nullptr);

    const int XvfbLog = MakeLog();
    const int TrayLog = MakeLog();

    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
        perror("kx_desktop_run: pipe");
        return 2;
    }
    const pid_t Xvfb = Spawn({"Xvfb", "-displayfd", std::to_string(Pipe[1]), "-screen", "0", "1280x800x24",
                              "-nolisten", "tcp", "-noreset"},
                             XvfbLog, Pipe[1]);
    close(Pipe[1]);
    const int DisplayNumber = ReadDisplay(Pipe[0], 15000);
    close(Pipe[0]);

    int Result = 2;
    pid_t Tray = -1;
    if (DisplayNumber < 0) {
        fprintf(stderr, "kx_desktop_run: Xvfb did not start\n");
        PrintLog("Xvfb", XvfbLog);
    } else {
        std::string Display = ":";  // appended: GCC 12 -O2 warns falsely (-Wrestrict) on ":" + std::string
        Display += std::to_string(DisplayNumber);
        setenv("DISPLAY", Display.c_str(), 1);
        Tray = Spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                      "--SetDockType", "true", "--transparent", "false"},
                     TrayLog);
        if (!WaitForTray(Display, Tray, 15000)) {
            fprintf(stderr, "kx_desktop_run: no tray host on %s\n", Display.c_str());
            PrintLog("trayer", TrayLog);
            PrintLog("Xvfb", XvfbLog);
        } else if (!StopRequested) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            const pid_t Parent = getpid();
            const pid_t Test = fork();
            if (Test == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != Parent)
                    _exit(127);
                signal(SIGTERM, SIG_DFL);
                signal(SIGINT, SIG_DFL);
                signal(SIGHUP, SIG_DFL);
                execvp(argv[1], argv + 1);
                fprintf(stderr, "kx_desktop_run: cannot start %s: %s\n", argv[1], strerror(errno));
                _exit(127);
            }
            TestPid = Test;
            if (StopRequested)
                kill(Test, SIGTERM);
            int Status = 0;
            while (waitpid(Test, &Status, 0) < 0 && errno == EINTR) {
            }
            TestPid = 0;
            Result = ExitCodeOf(Status);
        }
    }

    Stop(Tray);
    Stop(Xvfb);
    return Result;
}
