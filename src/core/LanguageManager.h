#pragma once

#include "core/TextId.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class Language { English, Korean, Chinese, Portuguese };

/// Any language that the game has no texts for counts as English.
Language deviceLanguage();

class LanguageManager {
public:
    LanguageManager();

    static LanguageManager& sharedLanguageManager();

    /// In the device's language, valid for the whole run. Empty for an id outside the table.
    const char* getText(TextId id);

private:
    friend class GameApp;
    using TextList = std::vector<const char*>;

    /// Filled when first asked for, so the texts follow a change of the device's language.
    const TextList& textsIn(Language language);

    static std::unique_ptr<LanguageManager> m_mySingleton;

    TextList portugueseTexts;
    TextList koreanTexts;
    TextList englishTexts;
    TextList chineseTexts;
};

inline const char* text(TextId id) {
    return LanguageManager::sharedLanguageManager().getText(id);
}

inline bool isKorean() {
    return deviceLanguage() == Language::Korean;
}

/// For texts and pictures that exist in only these two languages.
inline const char* koreanOrEnglish(const char* korean, const char* english) {
    return isKorean() ? korean : english;
}

/// "gemTitle.png" in Korean, "gemTitleEn.png" in every other language.
std::string localizedPicture(std::string_view koreanFile);

} // namespace quorvane
