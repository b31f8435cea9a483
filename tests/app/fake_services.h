// The platform services that a window test puts fakes in place of: the
// clock, the message boxes, the help and the sounds, installed for the life
// of the object and the previous ones put back after it.
#pragma once

#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/scoped_service.h"
#include "platform/sound.h"

namespace kal::test {

class FakeServices {
 public:
  platform::FixedClock clock{platform::MakeMoment(2000, 1, 1)};
  platform::FakeMessageBoxes boxes;
  platform::FakeHelpSystem help;
  platform::FakeSounds sounds;

 private:
  platform::ScopedService<platform::Clock> clockScope_{clock};
  platform::ScopedService<platform::MessageBoxes> boxesScope_{boxes};
  platform::ScopedService<platform::HelpSystem> helpScope_{help};
  platform::ScopedService<platform::Sounds> soundsScope_{sounds};
};

}  // namespace kal::test
