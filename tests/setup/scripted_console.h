// Runs the dialogue in-process against a pseudo-terminal: the report channel
// is opened on the terminal's device, the typed answers are queued on it
// once the channel has set its modes, and everything the dialogue writes is
// collected.
#pragma once

#include <string>
#include <string_view>
#include <thread>

namespace morva::test {

class ScriptedConsole {
 public:
  // `answers` holds the typed lines, each ended by '\n'.
  explicit ScriptedConsole(std::string_view answers);
  ~ScriptedConsole();
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;

  // Closes the channels and returns all the terminal received.
  std::string finish();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string out_;
  std::thread drain_;
  bool finished_ = false;
};

// How often `what` occurs in `text`.
int count_of(std::string_view text, std::string_view what);

}  // namespace morva::test
