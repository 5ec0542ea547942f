/*
 * Checks that classNameOf() reports the class name of a platform exception and plain Exception for
 * a foreign one, while what() returns the message unchanged.
 */
#include "platform/system/exception.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Exception, ClassNameOfPlatformAndForeignExceptions) {
    sys::EConvertError convert("'x' is not a valid integer value");
    std::runtime_error foreign("boom");
    EXPECT_STREQ(sys::classNameOf(convert), "EConvertError");
    EXPECT_STREQ(sys::classNameOf(foreign), "Exception");
    EXPECT_STREQ(convert.what(), "'x' is not a valid integer value");
}
