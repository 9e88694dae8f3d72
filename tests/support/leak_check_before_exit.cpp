// Under the sanitizers the leak check runs once the last test has ended,
// while every thread the test started is still parked, instead of at the
// process's exit. At exit the software GL driver and SDL wind their threads
// down while the leak checker's tracer stops them, and the tracer then
// crashes now and again ("Tracer caught signal 11") on a machine under load,
// failing a test that passed. A leak found here fails the run exactly as the
// check at exit does, and the check at exit then does not run again.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define MH_LEAK_CHECK_EARLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MH_LEAK_CHECK_EARLY 1
#endif
#endif

#ifdef MH_LEAK_CHECK_EARLY
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckBeforeExit : public testing::Environment {
 public:
  void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new LeakCheckBeforeExit);

}  // namespace
#endif
