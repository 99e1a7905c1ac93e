// The stored password's digest.

#include "core/password_digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using core::PasswordField;

// Tests the password field on its own, without dialogs or a settings file. digestPassword turns a
// password into a PasswordField, passwordMatches checks typed text against one, and
// passwordFieldState tells an empty, a readable and an unreadable field apart. digestPassword can
// come back without a result, so each test asserts it before using the field.
TEST(SettingsPasswordDigest, MatchesOnlyTheExactPassword) {
    const auto field = core::digestPassword("Geheim-24");
    ASSERT_TRUE(field);
    ASSERT_TRUE(core::passwordDefined(*field));
    struct Case {
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"Geheim-24", true},   {"geheim-24", false}, {"GEHEIM-24", false},  {"Geheim-2", false},
        {"Geheim-245", false}, {"", false},          {"Geheim-24 ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::passwordMatches(*field, c.typed), c.matches) << c.typed;
}

TEST(SettingsPasswordDigest, EachDigestHasItsOwnSaltAndHoldsNoClearText) {
    const std::string password = "HALMEK";
    const auto first = core::digestPassword(password);
    const auto second = core::digestPassword(password);
    ASSERT_TRUE(first && second);
    // The salt makes two fields of the same password differ, so comparing fields says nothing
    // about the passwords; passwordMatches has to decide.
    EXPECT_NE(*first, *second);
    for (const PasswordField& field : {*first, *second}) {
        EXPECT_TRUE(core::passwordMatches(field, password));
        // std::search returns the end of the field when the password's bytes do not occur in it as
        // a run.
        EXPECT_EQ(std::search(field.begin(), field.end(), password.begin(), password.end()), field.end());
    }
}

TEST(SettingsPasswordDigest, NoPasswordAndForeignFieldsNeverMatch) {
    const PasswordField none{};
    EXPECT_FALSE(core::passwordDefined(none));
    EXPECT_EQ(core::passwordFieldState(none), core::PasswordFieldState::none);
    // Without a stored password even empty input must be turned away.
    EXPECT_FALSE(core::passwordMatches(none, ""));

    auto field = core::digestPassword("abc");
    ASSERT_TRUE(field);
    EXPECT_EQ(core::passwordFieldState(*field), core::PasswordFieldState::readable);
    PasswordField otherVersion = *field;
    // The first byte is the version. Changing it leaves the field defined, yet no password may
    // match it any more.
    otherVersion[0] = 1;
    EXPECT_TRUE(core::passwordDefined(otherVersion));
    EXPECT_FALSE(core::passwordMatches(otherVersion, "abc"));
    // whatever its check byte: one of them confirms the contents, the version alone must refuse the field
    for (int check = 0; check < 256; ++check) {
        // The last byte is the check byte, and the loop tries each of its 256 values.
        otherVersion.back() = static_cast<std::uint8_t>(check);
        EXPECT_EQ(core::passwordFieldState(otherVersion), core::PasswordFieldState::unreadable) << check;
        EXPECT_FALSE(core::passwordMatches(otherVersion, "abc")) << check;
    }
}

// A damaged field must be recognised as such, or the user stays locked out without a hint.
TEST(SettingsPasswordDigest, AnyOneChangedByteMakesTheFieldUnreadable) {
    const auto field = core::digestPassword("abc");
    ASSERT_TRUE(field);
    for (std::size_t at = 0; at < field->size(); ++at) {
        // Starts at 1 because xor with 0 changes nothing; 1 to 255 reach every other value of the
        // byte.
        for (int flip = 1; flip < 256; ++flip) {
            PasswordField damaged = *field;
            damaged[at] = static_cast<std::uint8_t>(damaged[at] ^ flip);
            // Stops at the first failure, as otherwise one fault could print 255 messages for each
            // byte.
            ASSERT_EQ(core::passwordFieldState(damaged), core::PasswordFieldState::unreadable)
                << "byte " << at << " xor " << flip;
        }
    }
}

} // namespace
