/*
 * Runs the program in two ways. RunProgram blocks on a shell pipeline and gathers its output,
 * while BackgroundProgram spawns the program directly, so its pid is the program's own and signals
 * reach it without a shell between. A positive pid_ means a child not yet reaped; Wait, Signal and
 * the destructor all depend on that.
 */
#include "program_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

extern char** environ;

namespace tidewick::test {

ProgramRun RunProgram(const std::string& arguments, int seconds) {
  ProgramRun run;
  // With -k 2, a program that ignores the first signal is killed two seconds later.
  const std::string command = "timeout -k 2 " + std::to_string(seconds) + " " + std::string(TIDEWICK_PROGRAM) + " " +
                              arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{TIDEWICK_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of words, which must not grow or change afterwards.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                    // What the display drivers leave is not the game's to answer for.
                                    "ASAN_OPTIONS=detect_leaks=0"};
  std::vector<char*> envp;
  for (std::string& setting : settings) envp.push_back(setting.data());
  // Inherited variables come last, so a lookup taking the first match finds the settings above.
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  envp.push_back(nullptr);
  if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
}

BackgroundProgram::~BackgroundProgram() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

void BackgroundProgram::Signal(int signal) const {
  if (pid_ > 0) ::kill(pid_, signal);
}

int BackgroundProgram::Wait(int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (pid_ > 0) {
    int raw = 0;
    const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      // A reaped pid may be reused, so forgetting it keeps Signal and the destructor off
      // strangers.
      pid_ = -1;
      // SIGKILL, for example, gives 128 + 9 = 137.
      return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    // Checked after polling, so even Wait(0) notices a child that has already ended.
    if (done < 0 || std::chrono::steady_clock::now() > end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 124;
}

}  // namespace tidewick::test
