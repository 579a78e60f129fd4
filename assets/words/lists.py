"""The words that each game shows a picture of. They match the word lists in the games' code."""

# Whac-a-Letter's question board
BOARD_WORDS = """
    acorn apple bacon bag ball banana bear bee bird bow camera car cat chair cheese cherry chicken clock coala corn
    crab crayon deer dice dog dolphin ear egg eye fish flower fox frog giraffe grapes guitar hand hat hipo horse house
    ice jelly lemon lion melon milk mole monkey moon mouse octopus onion owl panda penguin pig plane pudding pumpkin
    rabbit raccoon rainbow sheep shell ship shoes slide snail snake snowman spider squid star sun swing tiger tomato
    turtle whale zebra
""".split()

# Trace Letters
FOOD_WORDS = """
    apple avocado bacon banana bread burger butter cabbage candy carrot celery cheese cherry chicken chips coconut
    coffee cookie corn cupcake egg fish garlic grapes ham honey hotdog jam jelly juice kiwi lemon lettuce mango meat
    melon milk olives onion orange peach peanuts peas pepper pizza potato pudding pumpkin rice salad sausage scallop
    soup spinach steak tea tomato yogurt
""".split()

# Find a Word: each has an animated object and a picture for the thought bubble
OBJECT_WORDS = """
    ants apple ball balloon banana bee boar book bow box boy broom camera candy car cat chair clock cookie cow deer dog
    duck egg eyebrow fish frog giraffe girl glasses guitar hat hipo horse igloo jelly juice king lemon lion melon monkey
    moon necktie nose pen penguin pig plane pot pudding raccoon rainbow sheep ship shoes smoke snake sun tomato toys
    zebra
""".split()
