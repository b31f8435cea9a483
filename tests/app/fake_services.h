// A test fixture whose clock, message boxes, help and sounds are fakes:
// installed before the members of the fixture that derives from it are made,
// and the previous services put back after those are gone.  The clock stands
// at 1 January 2000 until the fixture sets it.
#pragma once

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/scoped_service.h"
#include "platform/sound.h"

namespace kal::test {

class FakeServicesTest : public ::testing::Test {
 protected:
  platform::FixedClock clock_{platform::MakeMoment(2000, 1, 1)};
  platform::FakeMessageBoxes boxes_;
  platform::FakeHelpSystem help_;
  platform::FakeSounds sounds_;

 private:
  platform::ScopedService<platform::Clock> clockScope_{clock_};
  platform::ScopedService<platform::MessageBoxes> boxesScope_{boxes_};
  platform::ScopedService<platform::HelpSystem> helpScope_{help_};
  platform::ScopedService<platform::Sounds> soundsScope_{sounds_};
};

}  // namespace kal::test
