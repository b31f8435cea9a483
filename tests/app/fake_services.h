// The platform services that a window test puts fakes in place of: the
// clock, the message boxes, the help and the sounds, installed for the life
// of the object and the previous ones put back after it.
#pragma once

#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/sound.h"

namespace kal::test {

class FakeServices {
 public:
  FakeServices()
      : previousClock_(platform::Clock::Install(&clock)),
        previousBoxes_(platform::MessageBoxes::Install(&boxes)),
        previousHelp_(platform::HelpSystem::Install(&help)),
        previousSounds_(platform::Sounds::Install(&sounds)) {}
  ~FakeServices() {
    platform::Clock::Install(previousClock_);
    platform::MessageBoxes::Install(previousBoxes_);
    platform::HelpSystem::Install(previousHelp_);
    platform::Sounds::Install(previousSounds_);
  }
  FakeServices(const FakeServices &) = delete;
  FakeServices &operator=(const FakeServices &) = delete;

  platform::FixedClock clock{platform::MakeMoment(2000, 1, 1)};
  platform::FakeMessageBoxes boxes;
  platform::FakeHelpSystem help;
  platform::FakeSounds sounds;

 private:
  const platform::Clock *previousClock_;
  platform::MessageBoxes *previousBoxes_;
  platform::HelpSystem *previousHelp_;
  platform::Sounds *previousSounds_;
};

}  // namespace kal::test
