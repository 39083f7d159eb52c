/* Measures a program on the X display in $DISPLAY, the same way for every program:
 *  - first paint: milliseconds from just before exec to the first screen damage after which at
 *    least a fifth of the screen differs from how it looked before the start;
 *  - peak RSS (VmHWM) once it has been up for SETTLE seconds;
 *  - over the MEASURE seconds after that: the CPU it used as a percentage of one core, its
 *    wake-ups a second (voluntary context switches, of all its threads and of its main thread),
 *    the frames it painted a second and the median and 99th percentile of the time between them.
 * The pointer can play over the measured seconds:
 *  --drag X,Y,R       the left button held down at X,Y while the pointer goes round a circle of
 *                     radius R through that point, once every two seconds, moved 120 times a
 *                     second (so that no frame at 60 a second goes without a move);
 *  --tap X,Y[,X,Y...] a click (press, and release 50 ms later) every 0.4 s, on each point in turn;
 *  --switch X,Y       one click at X,Y when the measured seconds begin (a menu's button), timed
 *                     from the release to the first frame after which a fifth of the screen
 *                     differs from before (switch_ms) and to the first frame that looks, within
 *                     a twentieth of the screen, as the screen does at the end (complete_ms).
 * The program's CPU time (all its threads) to its first frame is as the program itself reports it
 * on stderr, asked for with TUMBLEROO_BENCH=1 ("first frame at WALL, cpu SECONDS"); -1 when it
 * does not.
 * Prints one line: first_paint_ms=... first_cpu_ms=... peak_rss_kb=... cpu_pct=... wakeups=...
 * main_wakeups=... fps=... frame_p50_ms=... frame_p99_ms=... [switch_ms=... complete_ms=...]
 *
 * Usage: first_paint [--drag X,Y,R | --tap X,Y[,X,Y...] | --switch X,Y] SETTLE MEASURE PROGRAM
 *        [ARGS...]
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <math.h>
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

/* Times a thread of the process has gone to sleep so far (and so been woken), or -1. */
static long threadSwitches(pid_t pid, const char* tid) {
    char path[300], line[256];
    snprintf(path, sizeof path, "/proc/%d/task/%s/status", (int)pid, tid);
    FILE* f = fopen(path, "r");
    long n = -1;
    while (f && fgets(line, sizeof line, f))
        if (sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1) break;
    if (f) fclose(f);
    return n;
}

/* The same summed over all of the process's threads, or -1. */
static long contextSwitches(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (!tasks) return -1;
    long total = 0, n;
    for (struct dirent* t; (t = readdir(tasks));)
        if (t->d_name[0] != '.' && (n = threadSwitches(pid, t->d_name)) > 0) total += n;
    closedir(tasks);
    return total;
}

static long mainThreadSwitches(pid_t pid) {
    char tid[32];
    snprintf(tid, sizeof tid, "%d", (int)pid);
    return threadSwitches(pid, tid);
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

static int compareDoubles(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* The q-quantile of n values (sorted here), or -1 when there are none. */
static double quantile(double* values, int n, double q) {
    if (n == 0) return -1;
    qsort(values, n, sizeof *values, compareDoubles);
    return values[(int)(q * (n - 1) + 0.5)];
}

/* Damage reported this soon after the last is the same frame arriving in parts. */
static const double kSameFrame = 0.004;
enum { kMaxFrames = 1 << 16 };
static double frameGaps[kMaxFrames]; /* seconds between painted frames */

enum { kMaxTaps = 16 };
static const double kTapEvery = 0.4, kTapHold = 0.05;

/* Reads "X,Y,..." into at most max points; returns how many, or 0 if it is not a list of pairs. */
static int readPoints(const char* text, int xy[][2], int max) {
    int n = 0, used;
    for (const char* p = text; n < max && sscanf(p, "%d,%d%n", &xy[n][0], &xy[n][1], &used) == 2;) {
        ++n;
        p += used;
        if (*p == 0) return n;
        if (*p++ != ',') return 0;
    }
    return 0;
}

/* The CPU milliseconds to the first frame that the program wrote in its stderr, or -1. */
static double reportedCpu(int fd) {
    char buf[1 << 16];
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return -1;
    buf[n] = 0;
    char* at = strstr(buf, "first frame at ");
    double wall, cpu;
    if (at && sscanf(at, "first frame at %lf, cpu %lf", &wall, &cpu) == 2) return cpu * 1000;
    return -1;
}

/* The frames painted after a switch: when, and how they looked. */
enum { kMaxSwitchFrames = 512 };
static double switchAt[kMaxSwitchFrames];
static XImage* switchRows[kMaxSwitchFrames][kRows];

int main(int argc, char** argv) {
    int drag = 0, dragX = 0, dragY = 0, dragR = 0, taps = 0, switching = 0, bad = 0;
    int tapAt[kMaxTaps][2];
    if (argc > 2 && strcmp(argv[1], "--switch") == 0) {
        switching = readPoints(argv[2], tapAt, 1);
        bad = !switching;
    } else if (argc > 2 && strcmp(argv[1], "--drag") == 0) {
        drag = 1;
        bad = sscanf(argv[2], "%d,%d,%d", &dragX, &dragY, &dragR) != 3;
    } else if (argc > 2 && strcmp(argv[1], "--tap") == 0) {
        taps = readPoints(argv[2], tapAt, kMaxTaps);
        bad = taps == 0;
    }
    if (drag || taps || switching || bad) {
        argv += 2;
        argc -= 2;
    }
    if (bad || argc < 4) {
        fprintf(stderr,
                "usage: first_paint [--drag X,Y,R | --tap X,Y[,X,Y...] | --switch X,Y] SETTLE "
                "MEASURE PROGRAM [ARGS...]\n");
        return 2;
    }
    double settle = atof(argv[1]), measure = atof(argv[2]);
    Display* dpy = XOpenDisplay(NULL);
    int damageEvent, damageError;
    int xtest, major, minor;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        ((drag || taps || switching) && !XTestQueryExtension(dpy, &xtest, &xtest, &major, &minor))) {
        fprintf(stderr, "first_paint: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XWindowAttributes ra;
    XGetWindowAttributes(dpy, root, &ra);
    Damage damage = XDamageCreate(dpy, root, XDamageReportNonEmpty);
    XImage* before[kRows];
    grabRows(dpy, root, ra.width, ra.height, before);
    XSync(dpy, False);

    char errName[] = "/tmp/first_paint_XXXXXX";
    int err = mkstemp(errName);
    if (err >= 0) unlink(errName);
    double start = now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("TUMBLEROO_BENCH", "1", 1);
        if (err >= 0) dup2(err, 2);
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

    long rss = -1, t0 = -1, t1 = -1, w0 = -1, w1 = -1, m0 = -1, m1 = -1;
    int paintedFrames = 0, gaps = 0, switchFrames = 0;
    double switched = -1, switchMs = -1, completeMs = -1;
    XImage* menu[kRows] = {0};
    if (!exited) {
        sleepUntil(start + settle);
        rss = peakRss(pid);
        if (drag) {
            XTestFakeMotionEvent(dpy, -1, dragX, dragY, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XFlush(dpy);
        }
        XDamageSubtract(dpy, damage, None, None);
        XSync(dpy, False);
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
        }
        if (switching) {
            grabRows(dpy, root, ra.width, ra.height, menu);
            /* A window opened under a pointer at rest learns where it is from a move only. */
            for (int step = 1; step >= 0; --step) {
                XTestFakeMotionEvent(dpy, -1, tapAt[0][0] + step, tapAt[0][1], CurrentTime);
                XFlush(dpy);
                usleep((useconds_t)(kTapHold * 1e6));
            }
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XFlush(dpy);
            usleep((useconds_t)(kTapHold * 1e6));
            /* What the press showed is not the switch. */
            XSync(dpy, False);
            XDamageSubtract(dpy, damage, None, None);
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
            }
            switched = now();
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
        }
        double from = now(), until = from + measure, last = -1, nextMove = from;
        int tapped = 0, pressed = 0;
        t0 = cpuTicks(pid);
        w0 = contextSwitches(pid);
        m0 = mainThreadSwitches(pid);
        for (double t; (t = now()) < until;) {
            if (drag && t >= nextMove) {
                double turn = 2 * M_PI * (t - from) / 2;
                XTestFakeMotionEvent(dpy, -1, (int)(dragX - dragR + dragR * cos(turn)),
                                     (int)(dragY + dragR * sin(turn)), CurrentTime);
                XFlush(dpy);
                nextMove += 1.0 / 120;
            }
            if (taps && t >= nextMove) {
                if (!pressed) {
                    const int* at = tapAt[tapped++ % taps];
                    XTestFakeMotionEvent(dpy, -1, at[0], at[1], CurrentTime);
                }
                XTestFakeButtonEvent(dpy, 1, pressed = !pressed, CurrentTime);
                XFlush(dpy);
                nextMove += pressed ? kTapHold : kTapEvery - kTapHold;
            }
            double wake = drag || taps ? nextMove : until;
            if (!XPending(dpy)) poll(&pfd, 1, (int)(1000 * (wake - now())) + 1);
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type != damageEvent + XDamageNotify) continue;
                XDamageSubtract(dpy, damage, None, None);
                double at = now();
                /* After a switch every damage is looked at: a frame may come in parts. */
                if (switching && switchFrames < kMaxSwitchFrames) {
                    switchAt[switchFrames] = at;
                    grabRows(dpy, root, ra.width, ra.height, switchRows[switchFrames++]);
                }
                if (last >= 0 && at - last < kSameFrame) continue;
                if (last >= 0 && gaps < kMaxFrames) frameGaps[gaps++] = at - last;
                ++paintedFrames;
                last = at;
            }
        }
        t1 = cpuTicks(pid);
        w1 = contextSwitches(pid);
        m1 = mainThreadSwitches(pid);
        if (switching) {
            XImage* end[kRows];
            grabRows(dpy, root, ra.width, ra.height, end);
            for (int i = 0; i < switchFrames; ++i) {
                if (switchMs < 0 && changed(menu, switchRows[i]) >= 0.2)
                    switchMs = (switchAt[i] - switched) * 1000;
                if (completeMs < 0 && changed(end, switchRows[i]) <= 0.05)
                    completeMs = (switchAt[i] - switched) * 1000;
                freeRows(switchRows[i]);
            }
            freeRows(end);
            freeRows(menu);
        }
        if (drag || pressed) {
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
        }
        kill(pid, SIGTERM);
        for (int i = 0; i < 40 && !exited; ++i, usleep(50000))
            exited = waitpid(pid, NULL, WNOHANG) == pid;
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
        }
    }
    int ok = t0 >= 0 && t1 >= 0 && measure > 0;
    double cpu = ok ? 100.0 * (t1 - t0) / sysconf(_SC_CLK_TCK) / measure : -1;
    double wakeups = ok && w0 >= 0 && w1 >= w0 ? (w1 - w0) / measure : -1;
    double mainWakeups = ok && m0 >= 0 && m1 >= m0 ? (m1 - m0) / measure : -1;
    double fps = ok ? paintedFrames / measure : -1;
    double p50 = quantile(frameGaps, gaps, 0.5), p99 = quantile(frameGaps, gaps, 0.99);

    printf(
        "first_paint_ms=%.1f first_cpu_ms=%.1f peak_rss_kb=%ld cpu_pct=%.2f wakeups=%.1f "
        "main_wakeups=%.1f fps=%.1f frame_p50_ms=%.2f frame_p99_ms=%.2f",
        painted < 0 ? -1 : (painted - start) * 1000, err >= 0 ? reportedCpu(err) : -1, rss, cpu,
        wakeups, mainWakeups, fps, p50 < 0 ? -1 : p50 * 1000, p99 < 0 ? -1 : p99 * 1000);
    if (switching) printf(" switch_ms=%.1f complete_ms=%.1f", switchMs, completeMs);
    printf("\n");
    if (err >= 0) close(err);
    freeRows(before);
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return painted < 0;
}
