/* Measures a program on the X display in $DISPLAY, the same way for every program:
 *  - first paint: milliseconds from just before exec to the first screen damage after which at
 *    least a fifth of the screen differs from how it looked before the start;
 *  - peak RSS (VmHWM) once it has been up for SETTLE seconds;
 *  - CPU it used over the IDLE seconds after that, as a percentage of one core.
 * Prints one line: first_paint_ms=... peak_rss_kb=... idle_cpu_pct=...
 *
 * Usage: first_paint SETTLE IDLE PROGRAM [ARGS...]
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void sleepUntil(double t) {
    for (double left; (left = t - now()) > 0;) usleep((useconds_t)(left * 1e6));
}

static long peakRss(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    while (f && fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    if (f) fclose(f);
    return kb;
}

/* utime + stime in clock ticks, or -1. */
static long cpuTicks(pid_t pid) {
    char path[64], buf[4096];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    char* p = strrchr(buf, ')'); /* the command name may hold spaces */
    unsigned long ut = 0, st = 0;
    if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) != 2)
        return -1;
    return (long)(ut + st);
}

/* A few rows across the screen: reading them holds the X server up far less than the whole. */
enum { kRows = 16 };

static void grabRows(Display* dpy, Window root, int w, int h, XImage* rows[kRows]) {
    for (int i = 0; i < kRows; ++i)
        rows[i] = XGetImage(dpy, root, 0, h * (2 * i + 1) / (2 * kRows), w, 1, AllPlanes, ZPixmap);
}

static void freeRows(XImage* rows[kRows]) {
    for (int i = 0; i < kRows; ++i)
        if (rows[i]) XDestroyImage(rows[i]);
}

/* Share of the sampled pixels that differ between two grabs. */
static double changed(XImage* a[kRows], XImage* b[kRows]) {
    long differ = 0, samples = 0;
    for (int i = 0; i < kRows; ++i)
        for (int x = 0; a[i] && b[i] && x < a[i]->width; x += 2, ++samples)
            differ += XGetPixel(a[i], x, 0) != XGetPixel(b[i], x, 0);
    return samples ? (double)differ / samples : 0;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: first_paint SETTLE IDLE PROGRAM [ARGS...]\n");
        return 2;
    }
    double settle = atof(argv[1]), idle = atof(argv[2]);
    Display* dpy = XOpenDisplay(NULL);
    int damageEvent, damageError;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "first_paint: no X display with the DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XWindowAttributes ra;
    XGetWindowAttributes(dpy, root, &ra);
    Damage damage = XDamageCreate(dpy, root, XDamageReportNonEmpty);
    XImage* before[kRows];
    grabRows(dpy, root, ra.width, ra.height, before);
    XSync(dpy, False);

    double start = now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double painted = -1;
    int exited = 0;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    while (painted < 0 && now() - start < 30) {
        if (!XPending(dpy)) poll(&pfd, 1, 50);
        while (painted < 0 && XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type != damageEvent + XDamageNotify) continue;
            double at = now();
            XDamageSubtract(dpy, damage, None, None);
            XImage* now[kRows];
            grabRows(dpy, root, ra.width, ra.height, now);
            if (changed(before, now) >= 0.2) painted = at;
            freeRows(now);
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) exited = 1;
        if (exited) break;
    }

    long rss = -1, t0 = -1, t1 = -1;
    if (!exited) {
        sleepUntil(start + settle);
        rss = peakRss(pid);
        t0 = cpuTicks(pid);
        sleepUntil(start + settle + idle);
        t1 = cpuTicks(pid);
        kill(pid, SIGTERM);
        for (int i = 0; i < 40 && !exited; ++i, usleep(50000))
            exited = waitpid(pid, NULL, WNOHANG) == pid;
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
        }
    }
    double cpu =
        t0 >= 0 && t1 >= 0 && idle > 0 ? 100.0 * (t1 - t0) / sysconf(_SC_CLK_TCK) / idle : -1;

    printf("first_paint_ms=%.1f peak_rss_kb=%ld idle_cpu_pct=%.2f\n",
           painted < 0 ? -1 : (painted - start) * 1000, rss, cpu);
    freeRows(before);
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return painted < 0;
}
