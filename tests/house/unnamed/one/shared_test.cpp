// An example for the check of test files: its helpers are in an unnamed namespace.
namespace {
int helper() { return 1; }
}  // namespace
