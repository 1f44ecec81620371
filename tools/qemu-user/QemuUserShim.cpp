// Loaded (LD_PRELOAD) into arm64 programs that run under qemu's user-mode emulation, never on a device.
//
// Qt starts child processes with clone(CLONE_PIDFD) when the kernel has pidfds, and learns that from
// waitid(P_PIDFD). Under qemu 7.2 the host kernel answers the waitid, but qemu's own clone refuses
// CLONE_PIDFD with EINVAL, so every QProcess fails to start ("fork failure: Invalid argument"). Saying
// that pidfds are missing makes Qt use its plain fork path, which qemu emulates.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <dlfcn.h>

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

// Children the program starts are host programs too (a shell, Python): they must not try to preload
// an arm64 library.
__attribute__((constructor)) static void forgetPreload()
{
    unsetenv("LD_PRELOAD");
}
