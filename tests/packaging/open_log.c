/* A preload library for the installed-start test: every file the program
 * opens by name (open, openat, fopen and their 64-bit and checked forms) is
 * written, one path a line, to the file that WYK_OPEN_LOG names, so that the
 * test sees which language file the installed program read and that it opened
 * nothing from the build tree. Relative names are written as given. */
#define _GNU_SOURCE
/* It stands in for open and for the checked forms that _FORTIFY_SOURCE makes
 * calls go to (__open_2 and the others below, which call open): built with
 * them, its own open would call its __open_2, and that its open again. */
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void log_path(const char* path)
{
    static int fd = -2;
    if (fd == -2) {
        const char* name = getenv("WYK_OPEN_LOG");
        int (*real_open)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
        fd = name && real_open ? real_open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }
    if (fd < 0 || !path)
        return;
    char line[4096];
    const size_t n = strlen(path);
    if (n + 1 > sizeof line)
        return;
    memcpy(line, path, n);
    line[n] = '\n';
    (void)!write(fd, line, n + 1);
}

/* The mode argument is there only when the flags create a file. */
#define WYK_MODE(flags, mode)                        \
    do {                                             \
        if ((flags) & (O_CREAT | O_TMPFILE)) {       \
            va_list args;                            \
            va_start(args, flags);                   \
            mode = va_arg(args, mode_t);             \
            va_end(args);                            \
        }                                            \
    } while (0)

#define WYK_OPEN(name)                                                                \
    int name(const char* path, int flags, ...)                                        \
    {                                                                                 \
        mode_t mode = 0;                                                              \
        WYK_MODE(flags, mode);                                                        \
        static int (*real)(const char*, int, ...);                                    \
        if (!real)                                                                    \
            real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name);           \
        log_path(path);                                                               \
        return real(path, flags, mode);                                               \
    }
#define WYK_OPENAT(name)                                                              \
    int name(int dir, const char* path, int flags, ...)                               \
    {                                                                                 \
        mode_t mode = 0;                                                              \
        WYK_MODE(flags, mode);                                                        \
        static int (*real)(int, const char*, int, ...);                               \
        if (!real)                                                                    \
            real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, #name);      \
        log_path(path);                                                               \
        return real(dir, path, flags, mode);                                          \
    }
#define WYK_FOPEN(name)                                                               \
    FILE* name(const char* path, const char* how)                                     \
    {                                                                                 \
        static FILE* (*real)(const char*, const char*);                               \
        if (!real)                                                                    \
            real = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, #name);    \
        log_path(path);                                                               \
        return real(path, how);                                                       \
    }

WYK_OPEN(open)
WYK_OPEN(open64)
WYK_OPENAT(openat)
WYK_OPENAT(openat64)
WYK_FOPEN(fopen)
WYK_FOPEN(fopen64)

int __open_2(const char* path, int flags)
{
    return open(path, flags);
}

int __open64_2(const char* path, int flags)
{
    return open64(path, flags);
}

int __openat_2(int dir, const char* path, int flags)
{
    return openat(dir, path, flags);
}

int __openat64_2(int dir, const char* path, int flags)
{
    return openat64(dir, path, flags);
}

#undef WYK_OPEN
#undef WYK_OPENAT
#undef WYK_FOPEN
#undef WYK_MODE
