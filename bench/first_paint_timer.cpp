// Times a window program from the outside, for scripts/bench-desktop.
//
//   first_paint_timer X Y COMMAND [ARGUMENT...]
//     Starts COMMAND and watches the screen's pixel at (X, Y) until it turns
//     the blue of Solvance's background. Prints "first-paint <seconds>" and
//     "first-paint-cpu <seconds>" (the time COMMAND and its descendants spent
//     on a CPU until then, which a loaded machine inflates far less than the
//     wall time) at once, then waits for COMMAND to end and prints
//     "peak-rss <KiB>": the
//     largest resident size of COMMAND or of a child it waited for, from
//     wait4, as time(1) reports it. Exit status 0 when COMMAND exited with 0.
//     When nothing turns blue within 20 seconds, COMMAND is killed and the
//     run fails.
//
// The clock starts before fork, so loading and start-up count in full. The
// screen is read every half millisecond, a cost both programs compared pay.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double secondsNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The background is red 0, green 0, blue 252; a terminal shows the nearest
// blue of its palette.
bool isBackgroundBlue(unsigned long pixel, const Visual* visual) {
  const auto channel = [pixel](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<int>((pixel >> shift) & mask) * 255 / static_cast<int>(mask == 0 ? 1 : mask);
  };
  return channel(visual->red_mask) < 64 && channel(visual->green_mask) < 64 &&
         channel(visual->blue_mask) >= 192;
}

// The time, in seconds, that `root` and every process below it have spent on
// a CPU so far: the first field of each thread's /proc schedstat, in
// nanoseconds (the user and system times count only whole clock ticks).
double processTreeCpuSeconds(pid_t root) {
  std::map<pid_t, pid_t> parents;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) {
    return 0;
  }
  while (const dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    std::ifstream file("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    if (pid > 0 && std::getline(file, line) && line.rfind(')') != std::string::npos) {
      // After the command's name in parentheses: the state, then the parent.
      std::istringstream fields(line.substr(line.rfind(')') + 2));
      std::string state;
      long parent = 0;
      fields >> state >> parent;
      parents[pid] = static_cast<pid_t>(parent);
    }
  }
  closedir(proc);
  double total = 0;
  for (const auto& [pid, parent] : parents) {
    pid_t up = pid;
    while (up > 1 && up != root) {
      up = parents.count(up) != 0 ? parents[up] : 0;
    }
    if (up != root) {
      continue;
    }
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* threads = opendir(tasks.c_str());
    if (threads == nullptr) {
      continue;
    }
    while (const dirent* thread = readdir(threads)) {
      std::ifstream schedstat(tasks + "/" + thread->d_name + "/schedstat");
      double nanoseconds = 0;
      if (thread->d_name[0] != '.' && schedstat >> nanoseconds) {
        total += nanoseconds * 1e-9;
      }
    }
    closedir(threads);
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: first_paint_timer X Y COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_paint_timer: cannot open the display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));

  const double started = secondsNow();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  bool painted = false;
  while (!painted && secondsNow() - started < 20) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image != nullptr) {
      painted = isBackgroundBlue(XGetPixel(image, 0, 0), visual);
      XDestroyImage(image);
    }
    if (!painted) {
      usleep(500);
    }
  }
  XCloseDisplay(display);
  if (!painted) {
    kill(child, SIGKILL);
    std::printf("first-paint none\n");
  } else {
    const double wall = secondsNow() - started;
    std::printf("first-paint %.4f\nfirst-paint-cpu %.4f\n", wall, processTreeCpuSeconds(child));
  }
  std::fflush(stdout);

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    return 1;
  }
  std::printf("peak-rss %ld\n", usage.ru_maxrss);
  return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
