#include <gtest/gtest.h>

#include "support/loader_session.h"

namespace loader {
namespace window_test {

TEST(LoaderWindow, AtStartItShowsNoPlaceholderLinkAndNoLeftoversOfAnUpload)
{
    support::LoaderSession s;
    // This build is given no maker's address: neither the link nor the
    // picture that opens it is there to click.
    EXPECT_FALSE(s.w.label("Label_my_url").visible());
    EXPECT_EQ(s.w.label("Label_my_url").caption(), "");
    EXPECT_FALSE(s.w.picture("Picture1").visible());

    EXPECT_FALSE(s.w.progressBar().visible());
    EXPECT_EQ(s.w.resultLine().caption(), "");
}

}  // namespace window_test
}  // namespace loader
