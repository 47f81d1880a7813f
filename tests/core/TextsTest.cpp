/*
 * Checks the text table and the choice of texts and pictures by language. One test switches the
 * device's language while running and looks up a text and a picture name; the other walks the
 * whole table in its four languages.
 */
#include "core/LanguageManager.h"
#include "core/TextTable.h"
#include "support/CoreTest.h"

#include <algorithm>

namespace quorvane {
namespace {

using TextsTest = CoreTest;

TEST_F(TextsTest, FollowTheDevicesLanguageAndFallBackOnEnglish) {
    struct Case {
        const char *language, *yes, *picture;
    };
    // Texts and pictures fall back separately: Chinese has its own words but takes the English
    // picture. The suffix goes before the last dot, so "a.b.png" becomes "a.bEn.png".
    for (const auto& [language, yes, picture] : {Case{"ko", "예", "a.b.png"}, Case{"zh", "是", "a.bEn.png"},
                                                 Case{"pt", "SIM", "a.bEn.png"}, Case{"ja", "YES", "a.bEn.png"}}) {
        runtime().setLanguage(language);
        EXPECT_STREQ(text(TextId::Yes), yes);
        EXPECT_EQ(localizedPicture("a.b.png"), picture);
        // An id past either end of the table gives an empty text.
        EXPECT_STREQ(text(TextId::Ok + textCount), "");
        EXPECT_STREQ(text(TextId::Ok + -1), "");
    }
}

/// Screens use these as formats and as scripts, so a slip in one language would break only that language.
TEST_F(TextsTest, EveryTranslationHasItsPlaceholdersAndWholeDialogueLines) {
    const std::map<TextId, int> numbers{{TextId::BonusGems, 1}, {TextId::StageTitle, 2}, {TextId::BuyItemsQuestion, 1}};
    for (const Translations& row : textTable) {
        for (const std::string_view line : {row.english, row.korean, row.chinese, row.portuguese}) {
            SCOPED_TRACE(line);
            EXPECT_EQ(std::ranges::count(line, '%'), numbers.contains(row.id) ? numbers.at(row.id) : 0);
            for (auto at = line.find('%'); at != std::string_view::npos; at = line.find('%', at + 1)) {
                EXPECT_EQ(line.substr(at, 2), "%d");
            }
            // Dialogue has an even number of fields, hence an odd number of bars between them.
            // Other texts need an even number, and none counts as even.
            EXPECT_EQ(std::ranges::count(line, '|') % 2 == 1, line.starts_with('<') || line.starts_with('>'));
        }
    }
}

} // namespace
} // namespace quorvane
