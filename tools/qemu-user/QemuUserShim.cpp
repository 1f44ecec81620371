// Loaded (LD_PRELOAD) into arm64 programs that run under qemu's user-mode emulation, never on a device.
// Two things differ there from a device, and both are about starting programs:
//
// 1. Qt starts child processes with clone(CLONE_PIDFD) when the kernel has pidfds, and learns that from
// waitid(P_PIDFD). Under qemu 7.2 the host kernel answers the waitid, but qemu's own clone refuses
// CLONE_PIDFD with EINVAL, so every QProcess fails to start ("fork failure: Invalid argument"). Saying
// that pidfds are missing makes Qt use its plain fork path, which qemu emulates.
//
// 2. Without binfmt_misc the host kernel cannot run an arm64 program, so a program that starts one (a
// benchmark that runs itself as a child) would fail with "Exec format error". Such an exec is turned
// into one of qemu with the program.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>


#ifndef P_PIDFD
#define P_PIDFD 3
#endif

extern "C" long syscall(long number, ...)
{
    va_list ap;
    va_start(ap, number);
    long a[6];
    for (long &v : a)
        v = va_arg(ap, long);
    va_end(ap);
    if (number == SYS_waitid && a[0] == P_PIDFD) {
        errno = ENOSYS;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto real = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return real(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}

namespace {
constexpr const char *qemu = "/usr/bin/qemu-aarch64-static";

bool isArm64Program(const char *path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    Elf64_Ehdr header{};
    const bool read = ::read(fd, &header, sizeof header) == ssize_t(sizeof header);
    close(fd);
    return read && header.e_ident[EI_MAG0] == ELFMAG0 && header.e_ident[EI_MAG1] == ELFMAG1
        && header.e_ident[EI_MAG2] == ELFMAG2 && header.e_ident[EI_MAG3] == ELFMAG3 && header.e_machine == EM_AARCH64;
}

using Execve = int (*)(const char *, char *const[], char *const[]);
Execve realExecve() {
    static const auto real = reinterpret_cast<Execve>(dlsym(RTLD_NEXT, "execve"));
    return real;
}

int execUnderQemu(const char *path, char *const argv[], char *const envp[]) {
    if (!isArm64Program(path))
        return realExecve()(path, argv, envp);
    // No allocation: this runs in a child between fork and exec.
    char *args[512];
    size_t n = 0;
    args[n++] = const_cast<char *>(qemu);
    args[n++] = const_cast<char *>(path);
    for (char *const *arg = argv && argv[0] ? argv + 1 : argv; arg && *arg && n < 511; ++arg)
        args[n++] = *arg;
    args[n] = nullptr;
    return realExecve()(qemu, args, envp);
}
} // namespace

extern "C" int execve(const char *path, char *const argv[], char *const envp[])
{
    return execUnderQemu(path, argv, envp);
}

extern "C" int execv(const char *path, char *const argv[])
{
    return execUnderQemu(path, argv, environ);
}

// Children the program starts are host programs too (a shell, Python): they must not try to preload
// an arm64 library.
__attribute__((constructor)) static void forgetPreload()
{
    unsetenv("LD_PRELOAD");
}
