"""The files of a stage. The teaching stages have one for each language and market, differing in their signs."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Edition:
    suffix: str
    language: str
    controls: str = "touch"

    def wording(self, texts):
        """Of a sign's texts, the one that suits best."""
        return texts.get(f"{self.language}.{self.controls}") or texts.get(self.language) or texts["en"]


TRANSLATED = [Edition("", "ko"), Edition("_En", "en"), Edition("_Pr", "pt")]
TEACHING = {
    (1, 1): [
        *TRANSLATED,
        Edition("_Daduzi", "zh"),
        Edition("_Pc", "ko", "keys"),
        Edition("_En_Pc", "en", "keys"),
        Edition("_Ouya", "en", "pad"),
        Edition("_ATV", "en", "pad"),
    ],
    (1, 2): [*TRANSLATED, Edition("_Cn", "zh")],
    (1, 3): [*TRANSLATED, Edition("_Cn", "zh")],
}


def of(stage):
    return TEACHING.get((stage.theme, stage.number), [Edition("", "en")])


def required_languages(stage):
    return ("en", "ko") if (stage.theme, stage.number) in TEACHING else ("en",)
