#include "soak/SoakRun.h"

namespace {

using Soak = SoakRun;

TEST_F(Soak, Offline) { Monkey(Mode::Offline); }
TEST_F(Soak, SignedInWithAFailingServer) { Monkey(Mode::SignedIn); }
TEST_F(Soak, Versus) { Monkey(Mode::Versus); }

}  // namespace
