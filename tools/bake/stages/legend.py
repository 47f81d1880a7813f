"""What each character of a stage's map stands for."""
from dataclasses import dataclass

CELL = 16

SKY, WALL, WATER, GROUND, BLOCK, PLANK = ".:~#%="
BACKDROPS = SKY + WALL + WATER
SEEN_THROUGH = BACKDROPS + "o$"
SOLIDS = GROUND + BLOCK
HERO, KEY, EXIT, STAR, SIGN = "@KD*?"
RAIL_STARTS, RAIL_LINES, RAIL_END = "[{", "-|", "]"
SWIMMERS = "uij"
STANDING = "D?JTt&"
SCENERY = {"T": "Tall", "t": "Prop", "&": "Landmark", "I": "Ornament"}


@dataclass(frozen=True)
class Marker:
    """The tile property that the game reads, and the frame that a preview shows."""

    key: str
    value: str
    frame: str | None


@dataclass(frozen=True)
class SwitchDoor:
    switch: str
    width: int
    height: int


SWITCH_DOORS = {"X": SwitchDoor("x", 1, 3), "Y": SwitchDoor("y", 3, 1), "Z": SwitchDoor("z", 3, 3)}

MARKERS = {
    HERO: Marker("Hero", "", None),
    KEY: Marker("Key", "", "key13.png"),
    EXIT: Marker("Door", "", "door.png"),
    STAR: Marker("Star", "", "star.png"),
    SIGN: Marker("Sign", "", "sign.png"),
    "o": Marker("Coin", "", "silverCoin1.png"),
    "$": Marker("GoldCoin", "", "goldCoin1.png"),
    "+": Marker("Medicine", "", "drug.png"),
    "!": Marker("Light", "", "lightSmall.png"),
    "A": Marker("Arrow", "Up", "finger.png"),
    "U": Marker("Arrow", "Down", "finger.png"),
    "J": Marker("Helper", "Spring", "spring1.png"),
    "G": Marker("Helper", "Goliath", "goliathBody.png"),
    "S": Marker("Helper", "SuperBoard", "flyingBoard1.png"),
    "x": Marker("Helper", "TriggerDoor1", "birdTriggerClose.png"),
    "y": Marker("Helper", "TriggerDoor2", "birdTriggerClose.png"),
    "z": Marker("Helper", "TriggerDoor3", "birdTriggerClose.png"),
    "[": Marker("MovingPlatformStart", "", "cloudPlatform.png"),
    "{": Marker("MovingPlatformTriggerStart", "", "cloudPlatform.png"),
    "-": Marker("MovingPlatformLine", "", None),
    "|": Marker("MovingPlatformLine", "", None),
    "]": Marker("MovingPlatformEnd", "", None),
    **{str(beat): Marker("Trap", f"Laser{beat}", "laserTrap.png") for beat in (1, 2, 3, 4)},
    **{str(beat + 4): Marker("Trap", f"Rain{beat}", "cloud.png") for beat in (1, 2, 3, 4)},
    "w": Marker("Enemy", "Wolf", "wolf1.png"),
    "W": Marker("Enemy", "IronWolf", "ironWolf1.png"),
    "F": Marker("Enemy", "FastIronWolf", "fastIronWolf1.png"),
    "d": Marker("Enemy", "Dog", "dog1.png"),
    "N": Marker("Enemy", "NinjaDog", "ninjaDog1.png"),
    "l": Marker("Enemy", "LizardMan", "lizardStand.png"),
    "L": Marker("Enemy", "ArmorLizardMan", "armorLizardStand.png"),
    "m": Marker("Enemy", "LizardGun", "lizardGunStand.png"),
    "M": Marker("Enemy", "ArmorLizardGun", "armorLizardGunStand.png"),
    "s": Marker("Enemy", "Snake", "snakeStand.png"),
    "n": Marker("Enemy", "Snail", "snail1.png"),
    "c": Marker("Enemy", "Chick", "chick1.png"),
    "r": Marker("Enemy", "PervertRabbit", "pervertRabbitStand.png"),
    "R": Marker("Enemy", "FlyingRabbit", "flyingRabbit1.png"),
    "b": Marker("Enemy", "Bat", "bat1.png"),
    "B": Marker("Enemy", "Battery", "battery1.png"),
    "p": Marker("Enemy", "Pigeon", "pigeon1.png"),
    "u": Marker("Enemy", "Dugong", "dugong1.png"),
    "i": Marker("Enemy", "Piranha", "piranha1.png"),
    "j": Marker("Enemy", "LightFish", "lightFish1.png"),
    "a": Marker("Enemy", "Spider", "spider1.png"),
    "g": Marker("Enemy", "StandingGun", "standingFish.png"),
    "e": Marker("Enemy", "ElectricBall", "electricBall1.png"),
    "f": Marker("Enemy", "Fire", "fire01.png"),
    ",": Marker("Enemy", "TinyThorn", "tinyThorn.png"),
    "^": Marker("Enemy", "RedThorn", "redThorn.png"),
    "v": Marker("Enemy", "RedThornS", "redThornS.png"),
    "<": Marker("Enemy", "RedThornW", "redThornW.png"),
    ">": Marker("Enemy", "RedThornE", "redThornE.png"),
    "V": Marker("Enemy", "ThornDrop", "thornDrop.png"),
}

CHARACTERS = {*BACKDROPS, *SOLIDS, PLANK, *SCENERY, *SWITCH_DOORS, *MARKERS}
