// An example for the check of test files: another file has its name.
namespace twice_test {
}  // namespace twice_test
