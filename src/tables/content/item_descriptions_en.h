/*
 * Supplies the English text for the two description lines of each item id from 0 to 537, as one
 * flat table fixed at compile time. There is no code here beyond the table: a reader turns an id
 * into an index and gets back a view of a string literal. Ids run in blocks, among them
 * consumables, swords, spears, guns, claws, armor, headgear, magic accessories, key items and
 * skill unlocks, so an entry's position alone ties it to its item. The views point at literals
 * with static storage, so they stay valid for the whole run and nobody has to free them.
 */
#pragma once
// English item descriptions: line 0 of id at 2 * id, line 1 at 2 * id + 1.
// Japanese lines that line up columns count a half-width character as one
// cell and a full-width one (U+3000 included) as two: the herbs and
// restoratives (0-10) are 33 cells with the amount right-aligned in five
// cells, the accessories (358-444) 66 cells with the label, level and power
// columns ending the second line. The figures repeat the item, equipment
// and magic tables and must be changed with them.
#include <array>
#include <string_view>

namespace item_content {
inline constexpr std::array<std::string_view, 1076> e_item_setumei{
    "A common herb that restores the HP of one ally.",  // 0.0
    "Recovery: 50",  // 0.1
    "A well-grown herb that restores the HP of one ally.",  // 1.0
    "Recovery: 150",  // 1.1
    "A rare herb that restores the HP of one ally.",  // 2.0
    "Recovery: 500",  // 2.1
    "A herb full of spirit power that heals one ally.",  // 3.0
    "Recovery: 1500",  // 3.1
    "A herb from the sages' garden that heals one ally well.",  // 4.0
    "Recovery: 5000",  // 4.1
    "A divine herb that fully heals one ally.",  // 5.0
    "Recovery: 9999",  // 5.1
    "A potion whose vapour restores the HP of all allies.",  // 6.0
    "Recovery: 100",  // 6.1
    "A stronger potion that restores the HP of all allies.",  // 7.0
    "Recovery: 300",  // 7.1
    "A large potion that restores the HP of all allies.",  // 8.0
    "Recovery: 1000",  // 8.1
    "A potion full of spirit power that heals all allies.",  // 9.0
    "Recovery: 3000",  // 9.1
    "A divine potion that fully heals all allies.",  // 10.0
    "Recovery: 9999",  // 10.1
    "Revives a fallen ally with 25% of max HP.",  // 11.0
    "",  // 11.1
    "Revives a fallen ally with 50% of max HP.",  // 12.0
    "",  // 12.1
    "Cures one ally of every status ailment.",  // 13.0
    "",  // 13.1
    "A gem that seems to hold moonlight.",  // 14.0
    "It sells for a good price.",  // 14.1
    "A gem that glows red like fire.",  // 15.0
    "It sells for a high price.",  // 15.1
    "A gem said to be the hardest thing in the world.",  // 16.0
    "It sells for a very high price.",  // 16.1
    "A strange seed that fills you with strength.",  // 17.0
    "Raises STR a little.",  // 17.1
    "A strange seed that toughens the body.",  // 18.0
    "Raises VIT a little.",  // 18.1
    "A strange seed that clears the mind.",  // 19.0
    "Raises INT a little.",  // 19.1
    "A strange seed that makes the body light.",  // 20.0
    "Raises SPD a little.",  // 20.1
    "A strange seed that boosts your life force.",  // 21.0
    "Raises max HP a little.",  // 21.1
    "A rare seed that holds every kind of power.",  // 22.0
    "Raises all stats a little.",  // 22.1
    "The key to the town storehouse.",  // 23.0
    "Use it to store and take out items.",  // 23.1
    "A vial of poison to throw at a foe.",  // 24.0
    "Poisons one enemy with a 33% chance.",  // 24.1
    "A smoke bomb that spreads a poison mist.",  // 25.0
    "Poisons all enemies with a 33% chance.",  // 25.1
    "A ball packed with numbing powder,",  // 26.0
    "thrown at one enemy. Paralyzes with a 33% chance.",  // 26.1
    "A smoke bomb that spreads numbing fumes",  // 27.0
    "over all enemies. Paralyzes with a 33% chance.",  // 27.1
    "A ball packed with sleeping powder.",  // 28.0
    "Puts one enemy to sleep with a 33% chance.",  // 28.1
    "A smoke bomb that spreads sleeping fumes.",  // 29.0
    "Puts all enemies to sleep with a 33% chance.",  // 29.1
    "A ball packed with a powder that seals the voice.",  // 30.0
    "Silences one enemy with a 33% chance.",  // 30.1
    "A smoke bomb that spreads voice-sealing fumes.",  // 31.0
    "Silences all enemies with a 33% chance.",  // 31.1
    "A powder with a scent that Murokes love.",  // 32.0
    "Makes one enemy easier to capture.",  // 32.1
    "A smoke bomb with a scent that Murokes love.",  // 33.0
    "Makes all enemies easier to capture.",  // 33.1
    "A powder that saps the strength of whoever breathes it.",  // 34.0
    "Makes one enemy less resistant to capture.",  // 34.1
    "A powder that badly saps the strength of whoever breathes it.",  // 35.0
    "Makes one enemy far less resistant to capture.",  // 35.1
    "A smoke bomb that spreads strength-sapping fumes.",  // 36.0
    "Makes all enemies less resistant to capture.",  // 36.1
    "A bomb whose deafening blast saps the strength of all enemies.",  // 37.0
    "Makes all enemies far less resistant to capture.",  // 37.1
    "A magic stone that seals a Murok inside.",  // 38.0
    "Captures one enemy. Capture rate 20%.",  // 38.1
    "A more powerful capture gem.",  // 39.0
    "Captures one enemy. Capture rate 40%.",  // 39.1
    "A capture gem polished by a master.",  // 40.0
    "Captures one enemy. Capture rate 60%.",  // 40.1
    "A net that catches several Murokes at once.",  // 41.0
    "Captures all enemies. Capture rate 15%.",  // 41.1
    "A capture net woven from strong thread.",  // 42.0
    "Captures all enemies. Capture rate 30%.",  // 42.1
    "The finest capture net, woven from magic thread.",  // 43.0
    "Captures all enemies. Capture rate 50%.",  // 43.1
    "Keeps monsters away for a while.",  // 44.0
    "",  // 44.1
    "A small trap to set in the field.",  // 45.0
    "Catches small Murokes.",  // 45.1
    "A medium trap to set in the field.",  // 46.0
    "Catches Murokes up to medium size.",  // 46.1
    "A large trap to set in the field.",  // 47.0
    "Catches even large Murokes.",  // 47.1
    "Ordinary bait to put in a trap.",  // 48.0
    "Draws a few Murokes.",  // 48.1
    "Choice bait to put in a trap.",  // 49.0
    "Draws Murokes well.",  // 49.1
    "A fruit whose sweet smell lures Murokes to a trap.",  // 50.0
    "Rare ones may come too.",  // 50.1
    "The finest marbled meat, for trap bait.",  // 51.0
    "Draws big Murokes.",  // 51.1
    "A small portable charger that refills Energy.",  // 52.0
    "Adds 50 Energy to your pool.",  // 52.1
    "A small portable charger that refills Energy.",  // 53.0
    "Adds 100 Energy to your pool.",  // 53.1
    "A medium portable charger that refills Energy.",  // 54.0
    "Adds 250 Energy to your pool.",  // 54.1
    "A medium portable charger that refills Energy.",  // 55.0
    "Adds 500 Energy to your pool.",  // 55.1
    "A large portable charger that refills Energy.",  // 56.0
    "Adds 1000 Energy to your pool.",  // 56.1
    "A large portable charger that refills Energy.",  // 57.0
    "Adds 2500 Energy to your pool.",  // 57.1
    "A huge portable charger that refills Energy.",  // 58.0
    "Adds 5000 Energy to your pool.",  // 58.1
    "A huge portable charger that refills Energy.",  // 59.0
    "Adds 10000 Energy to your pool.",  // 59.1
    "The ultimate capture gem, polished by a legendary master.",  // 60.0
    "Captures one enemy. Capture rate 100%.",  // 60.1
    "A rare fruit ripened from a STR seed.",  // 61.0
    "Raises STR a lot.",  // 61.1
    "A rare fruit ripened from a VIT seed.",  // 62.0
    "Raises VIT a lot.",  // 62.1
    "A rare fruit ripened from an INT seed.",  // 63.0
    "Raises INT a lot.",  // 63.1
    "A rare fruit ripened from a SPD seed.",  // 64.0
    "Raises SPD a lot.",  // 64.1
    "A rare fruit ripened from an HP seed.",  // 65.0
    "Raises max HP a lot.",  // 65.1
    "A legendary fruit ripened from a wonder seed.",  // 66.0
    "Raises all stats a lot.",  // 66.1
    "Choose a town you have visited",  // 67.0
    "and this feather flies you there.",  // 67.1
    "",  // 68.0
    "",  // 68.1
    "",  // 69.0
    "",  // 69.1
    "",  // 70.0
    "",  // 70.1
    "",  // 71.0
    "",  // 71.1
    "",  // 72.0
    "",  // 72.1
    "",  // 73.0
    "",  // 73.1
    "",  // 74.0
    "",  // 74.1
    "",  // 75.0
    "",  // 75.1
    "",  // 76.0
    "",  // 76.1
    "",  // 77.0
    "",  // 77.1
    "",  // 78.0
    "",  // 78.1
    "",  // 79.0
    "",  // 79.1
    "",  // 80.0
    "",  // 80.1
    "",  // 81.0
    "",  // 81.1
    "",  // 82.0
    "",  // 82.1
    "",  // 83.0
    "",  // 83.1
    "",  // 84.0
    "",  // 84.1
    "",  // 85.0
    "",  // 85.1
    "",  // 86.0
    "",  // 86.1
    "",  // 87.0
    "",  // 87.1
    "",  // 88.0
    "",  // 88.1
    "",  // 89.0
    "",  // 89.1
    "",  // 90.0
    "",  // 90.1
    "",  // 91.0
    "",  // 91.1
    "",  // 92.0
    "",  // 92.1
    "",  // 93.0
    "",  // 93.1
    "",  // 94.0
    "",  // 94.1
    "",  // 95.0
    "",  // 95.1
    "",  // 96.0
    "",  // 96.1
    "",  // 97.0
    "",  // 97.1
    "",  // 98.0
    "",  // 98.1
    "",  // 99.0
    "",  // 99.1
    "The sword that every new hunter starts out with.",  // 100.0
    "Cheap and easy to handle.",  // 100.1
    "A light sword of forged iron.",  // 101.0
    "Easy to handle on long hunts.",  // 101.1
    "A sword of good steel that grows on its user.",  // 102.0
    "A favorite of seasoned hunters.",  // 102.1
    "A sword issued by the Hunters' Guild for live captures.",  // 103.0
    "Built to take its prey alive. Comes with the Capture rate up option.",  // 103.1
    "A sword made to wear prey down without harming it.",  // 104.0
    "A trapper's tool. Carries the Capture rate up option.",  // 104.1
    "A sword engraved with a crest that",  // 105.0
    "strengthens its bearer's life force. Max HP +5%.",  // 105.1
    "A large, heavy and sturdy sword.",  // 106.0
    "Its weight steadies the body. Max HP +5%.",  // 106.1
    "A fine sword favored by veteran warriors.",  // 107.0
    "Its maker's blessing toughens the body. Max HP +10%.",  // 107.1
    "A light, keen sword of mithril, the magic silver.",  // 108.0
    "Mithril never rusts or dulls.",  // 108.1
    "A sword that holds the power of pure water.",  // 109.0
    "Boosts water-element damage.",  // 109.1
    "A sword that holds the power of blazing fire.",  // 110.0
    "Boosts fire-element damage.",  // 110.1
    "A sword that holds the power of the howling wind.",  // 111.0
    "Boosts wind-element damage.",  // 111.1
    "A sword that holds the power of the steady earth.",  // 112.0
    "Boosts earth-element damage.",  // 112.1
    "A heavy sword that draws out its wielder's strength.",  // 113.0
    "Built for brute force. Carries the STR up option.",  // 113.1
    "A sword charged with thunder.",  // 114.0
    "Its strikes can paralyze.",  // 114.1
    "A sword inscribed with ancient runes.",  // 115.0
    "The runes glow faintly in the dark.",  // 115.1
    "The sword of the legendary Hunt King.",  // 116.0
    "No Murok ever escaped it. Carries the Capture rate up option.",  // 116.1
    "A greatsword forged to slay dragons.",  // 117.0
    "Even dragon scales cannot stop it.",  // 117.1
    "A sword handed down by the guardians of the capital.",  // 118.0
    "It shields its bearer's life. Max HP +5%.",  // 118.1
    "A sword of rippled Damascus steel.",  // 119.0
    "Tough and finely balanced.",  // 119.1
    "A sword that hides the force of a raging torrent.",  // 120.0
    "Boosts water-element damage.",  // 120.1
    "A sword tempered in a fire drake's breath.",  // 121.0
    "Boosts fire-element damage.",  // 121.1
    "A sword said to call up storms.",  // 122.0
    "Boosts wind-element damage.",  // 122.1
    "A sword with earth power enough to split mountains.",  // 123.0
    "Boosts earth-element damage.",  // 123.1
    "The conqueror's sword that once ruled the land.",  // 124.0
    "Only the strong can swing it. Carries the STR up option.",  // 124.1
    "A sword wreathed in violet lightning.",  // 125.0
    "Its strikes can paralyze.",  // 125.1
    "A sword of orichalcum, the legendary metal.",  // 126.0
    "Light as a feather, hard as a mountain.",  // 126.1
    "A cursed blade feared for its thirst for blood.",  // 127.0
    "It cuts deeper the longer it is drawn.",  // 127.1
    "A holy sword that only the chosen can draw, shining with light.",  // 128.0
    "",  // 128.1
    "A demon sword that heralds the end of the world.",  // 129.0
    "It hums with dreadful power.",  // 129.1
    "A divine sword said to have come from the clouds of heaven.",  // 130.0
    "The strongest sword of all.",  // 130.1
    "A wooden practice sword.",  // 131.0
    "Hard oak that hits harder than it looks.",  // 131.1
    "",  // 132.0
    "",  // 132.1
    "",  // 133.0
    "",  // 133.1
    "",  // 134.0
    "",  // 134.1
    "",  // 135.0
    "",  // 135.1
    "",  // 136.0
    "",  // 136.1
    "",  // 137.0
    "",  // 137.1
    "",  // 138.0
    "",  // 138.1
    "",  // 139.0
    "",  // 139.1
    "The spear that every new hunter starts out with.",  // 140.0
    "Cheap and easy to handle.",  // 140.1
    "A light spear of forged iron.",  // 141.0
    "Easy to handle on long hunts.",  // 141.1
    "A spear of good steel that grows on its user.",  // 142.0
    "A favorite of seasoned hunters.",  // 142.1
    "A spear issued by the Hunters' Guild for live captures.",  // 143.0
    "Built to take its prey alive. Comes with the Capture rate up option.",  // 143.1
    "A spear made to wear prey down without harming it.",  // 144.0
    "A trapper's tool. Carries the Capture rate up option.",  // 144.1
    "A spear engraved with a crest that",  // 145.0
    "strengthens its bearer's life force. Max HP +5%.",  // 145.1
    "A large, heavy and sturdy spear.",  // 146.0
    "Its weight steadies the body. Max HP +5%.",  // 146.1
    "A fine spear favored by veteran warriors.",  // 147.0
    "Its maker's blessing toughens the body. Max HP +10%.",  // 147.1
    "A light, keen spear of mithril, the magic silver.",  // 148.0
    "Mithril never rusts or dulls.",  // 148.1
    "A spear that holds the power of pure water.",  // 149.0
    "Boosts water-element damage.",  // 149.1
    "A spear that holds the power of blazing fire.",  // 150.0
    "Boosts fire-element damage.",  // 150.1
    "A spear that holds the power of the howling wind.",  // 151.0
    "Boosts wind-element damage.",  // 151.1
    "A spear that holds the power of the steady earth.",  // 152.0
    "Boosts earth-element damage.",  // 152.1
    "A sage's spear, once carried by a wanderer.",  // 153.0
    "It sharpens the mind.",  // 153.1
    "A spear that steals the voice of those it pierces.",  // 154.0
    "Spellcasters fear it.",  // 154.1
    "A light spear that thrusts as fast as the wind.",  // 155.0
    "Its user moves quicker.",  // 155.1
    "The spear of the legendary Hunt King.",  // 156.0
    "No Murok ever escaped it. Carries the Capture rate up option.",  // 156.1
    "A three-pronged spear of the sea god.",  // 157.0
    "Fishermen still tell tales of it.",  // 157.1
    "A spear handed down by the guardians of the capital.",  // 158.0
    "It shields its bearer's life. Max HP +5%.",  // 158.1
    "A spear of rippled Damascus steel.",  // 159.0
    "Tough and finely balanced.",  // 159.1
    "A spear that hides the force of a raging torrent.",  // 160.0
    "Boosts water-element damage.",  // 160.1
    "A spear tempered in a fire drake's breath.",  // 161.0
    "Boosts fire-element damage.",  // 161.1
    "A spear said to call up storms.",  // 162.0
    "Boosts wind-element damage.",  // 162.1
    "A spear with earth power enough to split mountains.",  // 163.0
    "Boosts earth-element damage.",  // 163.1
    "A spear charged with an archsage's magic.",  // 164.0
    "It sharpens the mind.",  // 164.1
    "A spear that makes no sound, even as it cuts the air.",  // 165.0
    "Spellcasters fear it.",  // 165.1
    "A spear that strikes as fast as lightning.",  // 166.0
    "Its user moves quicker.",  // 166.1
    "A god's spear that never misses its mark.",  // 167.0
    "It returns to its thrower's hand.",  // 167.1
    "An ancient spear filled with holy power.",  // 168.0
    "The wounds it leaves never close.",  // 168.1
    "A demon spear that bursts into barbs when thrown.",  // 169.0
    "No armor can turn it aside.",  // 169.1
    "The divine spear said to have stirred the land into being.",  // 170.0
    "The strongest spear of all.",  // 170.1
    "A crude spear of sharpened bamboo.",  // 171.0
    "Better than bare hands, just.",  // 171.1
    "",  // 172.0
    "",  // 172.1
    "",  // 173.0
    "",  // 173.1
    "",  // 174.0
    "",  // 174.1
    "",  // 175.0
    "",  // 175.1
    "",  // 176.0
    "",  // 176.1
    "",  // 177.0
    "",  // 177.1
    "",  // 178.0
    "",  // 178.1
    "",  // 179.0
    "",  // 179.1
    "The gun that every new hunter starts out with.",  // 180.0
    "",  // 180.1
    "A light gun of forged iron.",  // 181.0
    "Easy to handle on long hunts.",  // 181.1
    "A gun of good steel that grows on its user.",  // 182.0
    "A favorite of seasoned hunters.",  // 182.1
    "A gun issued by the Hunters' Guild for live captures.",  // 183.0
    "Built to take its prey alive. Comes with the Capture rate up option.",  // 183.1
    "A gun made to wear prey down without harming it.",  // 184.0
    "A trapper's tool. Carries the Capture rate up option.",  // 184.1
    "A gun engraved with a crest that",  // 185.0
    "strengthens its bearer's life force. Max HP +5%.",  // 185.1
    "A short carbine, solid and weighty for its size.",  // 186.0
    "Its weight steadies the body. Max HP +5%.",  // 186.1
    "A fine gun favored by veteran warriors.",  // 187.0
    "Its maker's blessing toughens the body. Max HP +10%.",  // 187.1
    "A light, keen gun of mithril, the magic silver.",  // 188.0
    "Mithril never rusts or dulls.",  // 188.1
    "A gun that holds the power of pure water.",  // 189.0
    "Boosts water-element damage.",  // 189.1
    "A gun that holds the power of blazing fire.",  // 190.0
    "Boosts fire-element damage.",  // 190.1
    "A gun that holds the power of the howling wind.",  // 191.0
    "Boosts wind-element damage.",  // 191.1
    "A gun that holds the power of the steady earth.",  // 192.0
    "Boosts earth-element damage.",  // 192.1
    "A magic gun whose shots lull targets to sleep.",  // 193.0
    "Favoured for quiet captures.",  // 193.1
    "A long gun that hits vital spots from afar.",  // 194.0
    "Critical hits come easily.",  // 194.1
    "A gun that fires huge, heavy slugs.",  // 195.0
    "It kicks like a mule. Carries the STR up option.",  // 195.1
    "The gun of the legendary Hunt King.",  // 196.0
    "No Murok ever escaped it. Carries the Capture rate up option.",  // 196.1
    "A gun that turns magic into bullets.",  // 197.0
    "It never runs out of shots.",  // 197.1
    "A gun handed down by the guardians of the capital.",  // 198.0
    "It shields its bearer's life. Max HP +5%.",  // 198.1
    "A gun of rippled Damascus steel, tough and finely balanced.",  // 199.0
    "",  // 199.1
    "A gun that hides the force of a raging torrent.",  // 200.0
    "Boosts water-element damage.",  // 200.1
    "A gun tempered in a fire drake's breath.",  // 201.0
    "Boosts fire-element damage.",  // 201.1
    "A gun said to call up storms.",  // 202.0
    "Boosts wind-element damage.",  // 202.1
    "A gun with earth power enough to split mountains.",  // 203.0
    "Boosts earth-element damage.",  // 203.1
    "A magic gun that blurs dream and waking.",  // 204.0
    "Its shots bring deep sleep.",  // 204.1
    "A gun that finds its prey like a hawk's eye.",  // 205.0
    "Critical hits come easily.",  // 205.1
    "A hand cannon that can smash a castle gate.",  // 206.0
    "Mind the recoil. Carries the STR up option.",  // 206.1
    "A secret prototype from the institute's workshop.",  // 207.0
    "Handle with care.",  // 207.1
    "A gun named for the goddess of the moon.",  // 208.0
    "It shines silver at night.",  // 208.1
    "A divine gun named for the spear of light.",  // 209.0
    "Its shots are pure radiance.",  // 209.1
    "A divine cannon that fires the flames of heaven.",  // 210.0
    "The strongest gun of all.",  // 210.1
    "A toy gun that squirts water.",  // 211.0
    "Great fun on a hot day.",  // 211.1
    "",  // 212.0
    "",  // 212.1
    "",  // 213.0
    "",  // 213.1
    "",  // 214.0
    "",  // 214.1
    "",  // 215.0
    "",  // 215.1
    "",  // 216.0
    "",  // 216.1
    "",  // 217.0
    "",  // 217.1
    "",  // 218.0
    "",  // 218.1
    "",  // 219.0
    "",  // 219.1
    "The claw that every new hunter starts out with.",  // 220.0
    "Cheap and easy to handle.",  // 220.1
    "A light claw of forged iron.",  // 221.0
    "Easy to handle on long hunts.",  // 221.1
    "A claw of good steel that grows on its user.",  // 222.0
    "A favorite of seasoned hunters.",  // 222.1
    "A claw issued by the Hunters' Guild for live captures.",  // 223.0
    "Built to take its prey alive. Comes with the Capture rate up option.",  // 223.1
    "A claw made to wear prey down without harming it.",  // 224.0
    "A trapper's tool. Carries the Capture rate up option.",  // 224.1
    "A claw shaped like a tiger's that",  // 225.0
    "strengthens its bearer's life force. Max HP +5%.",  // 225.1
    "A heavy claw as broad as a bear's paw.",  // 226.0
    "Its weight steadies the body. Max HP +5%.",  // 226.1
    "A fine claw favored by veteran warriors.",  // 227.0
    "Its maker's blessing toughens the body. Max HP +10%.",  // 227.1
    "A light, keen claw of mithril, the magic silver.",  // 228.0
    "Mithril never rusts or dulls.",  // 228.1
    "A claw that holds the power of pure water.",  // 229.0
    "Boosts water-element damage.",  // 229.1
    "A claw that holds the power of blazing fire.",  // 230.0
    "Boosts fire-element damage.",  // 230.1
    "A claw that holds the power of the howling wind.",  // 231.0
    "Boosts wind-element damage.",  // 231.1
    "A claw that holds the power of the steady earth.",  // 232.0
    "Boosts earth-element damage.",  // 232.1
    "Claws carved from a viper's fangs.",  // 233.0
    "Their scratches carry poison.",  // 233.1
    "Strange claws that fill the wearer with vigor.",  // 234.0
    "Warm to the touch. Carries the HP up option.",  // 234.1
    "Sturdy claws that double as gauntlets.",  // 235.0
    "They harden their wearer.",  // 235.1
    "The claw of the legendary Hunt King.",  // 236.0
    "No Murok ever escaped it. Carries the Capture rate up option.",  // 236.1
    "A weapon made from a real dragon's talons.",  // 237.0
    "Still sharp after centuries.",  // 237.1
    "A claw handed down by the guardians of the capital.",  // 238.0
    "It shields its bearer's life. Max HP +5%.",  // 238.1
    "A claw of rippled Damascus steel.",  // 239.0
    "Tough and finely balanced.",  // 239.1
    "A claw that hides the force of a raging torrent.",  // 240.0
    "Boosts water-element damage.",  // 240.1
    "A claw tempered in a fire drake's breath.",  // 241.0
    "Boosts fire-element damage.",  // 241.1
    "A claw said to call up storms.",  // 242.0
    "Boosts wind-element damage.",  // 242.1
    "A claw with earth power enough to split mountains.",  // 243.0
    "Boosts earth-element damage.",  // 243.1
    "Wicked claws that drip deadly venom.",  // 244.0
    "Their scratches carry poison.",  // 244.1
    "Claws purified with a phoenix feather.",  // 245.0
    "They burn with quiet life. Carries the HP up option.",  // 245.1
    "Claws as hard as diamond.",  // 246.0
    "They harden their wearer.",  // 246.1
    "",  // 247.0
    "",  // 247.1
    "The claws of the wolf that devours gods.",  // 248.0
    "Their bite is colder than ice.",  // 248.1
    "A weapon cut from the claws of the great behemoth.",  // 249.0
    "It crushes stone like sand.",  // 249.1
    "Claws that hold the light of the Dog Star.",  // 250.0
    "The strongest claws of all.",  // 250.1
    "Cute gloves shaped like cat paws.",  // 251.0
    "Even a cat's paw helps a little.",  // 251.1
    "",  // 252.0
    "",  // 252.1
    "",  // 253.0
    "",  // 253.1
    "",  // 254.0
    "",  // 254.1
    "",  // 255.0
    "",  // 255.1
    "",  // 256.0
    "",  // 256.1
    "",  // 257.0
    "",  // 257.1
    "",  // 258.0
    "",  // 258.1
    "",  // 259.0
    "",  // 259.1
    "Sturdy cloth clothes for the start of a journey.",  // 260.0
    "Cheap and easy to move in.",  // 260.1
    "Light armor of tanned leather.",  // 261.0
    "Good for beginners.",  // 261.1
    "Hard armor of boiled, layered leather.",  // 262.0
    "Tougher than it looks.",  // 262.1
    "Armor of fine iron rings linked together.",  // 263.0
    "It turns aside blades.",  // 263.1
    "Armor of metal plates laid like fish scales.",  // 264.0
    "Flexible and strong.",  // 264.1
    "Armor that covers the chest with a steel plate.",  // 265.0
    "Protects the vital organs.",  // 265.1
    "Heavy armor of steel plates that covers the whole body.",  // 266.0
    "Slow but very safe.",  // 266.1
    "Armor issued to the knights of the kingdom.",  // 267.0
    "It bears the royal crest.",  // 267.1
    "Light armor woven from mithril.",  // 268.0
    "It weighs almost nothing.",  // 268.1
    "Blue armor blessed by water.",  // 269.0
    "Water damage taken -25%.",  // 269.1
    "Armor made of fire-resistant materials.",  // 270.0
    "Fire damage taken -25%.",  // 270.1
    "Armor shaped to let the wind slip past.",  // 271.0
    "Wind damage taken -25%.",  // 271.1
    "Armor as hard as a wall of rock.",  // 272.0
    "Earth damage taken -25%.",  // 272.1
    "A hunter's vest that puts freedom of movement first.",  // 273.0
    "Worn by trackers everywhere.",  // 273.1
    "The official jacket of the Hunters' Guild.",  // 274.0
    "Many pockets for tools and bait.",  // 274.1
    "Armor inscribed with runes of protection.",  // 275.0
    "The runes soften every blow.",  // 275.1
    "Armor made from the thick hide of a wild beast.",  // 276.0
    "Claws and fangs slide off it.",  // 276.1
    "Steel armor faced with dragon scales.",  // 277.0
    "It shrugs off most attacks.",  // 277.1
    "Armor handed down by the guardians of the capital.",  // 278.0
    "It has never been pierced.",  // 278.1
    "Armor of rippled Damascus steel.",  // 279.0
    "Tough and surprisingly light.",  // 279.1
    "Armor that can withstand the pressure of the deep sea.",  // 280.0
    "Water damage taken -25%.",  // 280.1
    "Armor named for the flame emperor that cannot burn.",  // 281.0
    "Fire damage taken -25%.",  // 281.1
    "Armor that holds the power of the winds of heaven.",  // 282.0
    "Wind damage taken -25%.",  // 282.1
    "Heavy armor blessed by the earth.",  // 283.0
    "Earth damage taken -25%.",  // 283.1
    "The silver armor of the holy knights.",  // 284.0
    "It gleams in any light.",  // 284.1
    "A protective robe worn by sorcerers.",  // 285.0
    "Woven with threads of magic.",  // 285.1
    "Armor of orichalcum, the legendary metal.",  // 286.0
    "Nothing at the Equipment shop is stronger.",  // 286.1
    "Travelling clothes tailored for a swordsman.",  // 287.0
    "Roomy at the shoulders.",  // 287.1
    "Travelling clothes tailored for a lancer.",  // 288.0
    "Light around the arms.",  // 288.1
    "Travelling clothes tailored for a gunner, with holsters sewn in.",  // 289.0
    "",  // 289.1
    "Travelling clothes tailored for a brawler, made to stretch.",  // 290.0
    "",  // 290.1
    "Armor strung from the scales of a young dragon.",  // 291.0
    "Warm and tough.",  // 291.1
    "Armor carved from dragon bone.",  // 292.0
    "Hard as stone, light as wood.",  // 292.1
    "The finest dragon armor, made from the dragon lord's scales.",  // 293.0
    "The last word in dragon gear.",  // 293.1
    "A vestment blessed by the spirits, light as a breeze.",  // 294.0
    "",  // 294.1
    "A robe that holds the power of a great spirit.",  // 295.0
    "It hums softly in the wind.",  // 295.1
    "A robe granted by the spirit king himself.",  // 296.0
    "All spirits bow before it.",  // 296.1
    "A black cloak that melts into the shadows.",  // 297.0
    "Good for sneaking up on prey.",  // 297.1
    "A cloak woven from the dark of night.",  // 298.0
    "Blows seem to pass through it.",  // 298.1
    "A cloak said to be born of an eclipse.",  // 299.0
    "Even light fears it.",  // 299.1
    "Armor blessed by the prayers of a saint, shining with calm.",  // 300.0
    "",  // 300.1
    "Armor woven with the feathers of a seraph, bright as the sun.",  // 301.0
    "",  // 301.1
    "The ultimate armor, said to be forged by the gods.",  // 302.0
    "Nothing can pierce it.",  // 302.1
    "A costume that looks just like a Murok.",  // 303.0
    "Thin, but oddly toughening. VIT +150%.",  // 303.1
    "Ordinary cloth clothes sold everywhere.",  // 304.0
    "Better than nothing.",  // 304.1
    "",  // 305.0
    "",  // 305.1
    "",  // 306.0
    "",  // 306.1
    "",  // 307.0
    "",  // 307.1
    "",  // 308.0
    "",  // 308.1
    "",  // 309.0
    "",  // 309.1
    "",  // 310.0
    "",  // 310.1
    "A cloth tied around the head.",  // 311.0
    "",  // 311.1
    "A cap made of leather.",  // 312.0
    "Light and comfortable.",  // 312.1
    "A cap of hardened leather.",  // 313.0
    "It softens a knock on the head.",  // 313.1
    "A hood of linked chain.",  // 314.0
    "Covers the neck too.",  // 314.1
    "A helm made of iron.",  // 315.0
    "Heavy but reliable.",  // 315.1
    "A steel helm that guards the back of the neck.",  // 316.0
    "Favoured by the city watch.",  // 316.1
    "The helm of the kingdom's knights.",  // 317.0
    "It bears the royal crest.",  // 317.1
    "A great helm that covers the whole head.",  // 318.0
    "Hard to see out of.",  // 318.1
    "A light helm made of mithril.",  // 319.0
    "It never rusts.",  // 319.1
    "A circlet blessed by water.",  // 320.0
    "Water damage taken -15%.",  // 320.1
    "A helm made of fire-resistant materials.",  // 321.0
    "Fire damage taken -15%.",  // 321.1
    "A hat shaped to let the wind slip past.",  // 322.0
    "Wind damage taken -15%.",  // 322.1
    "A helm as hard as rock.",  // 323.0
    "Earth damage taken -15%.",  // 323.1
    "A circlet filled with prayers that guard the soul.",  // 324.0
    "Cuts instant-death chance to 50%.",  // 324.1
    "A feathered hat loved by hunters.",  // 325.0
    "It keeps the sun out of your eyes.",  // 325.1
    "A headband with a warding charm sewn into it.",  // 326.0
    "Cuts instant-death chance to 50%.",  // 326.1
    "A helm inscribed with runes of protection.",  // 327.0
    "The runes glow when danger is near.",  // 327.1
    "A helmet modeled on a dragon's skull.",  // 328.0
    "It frightens small monsters.",  // 328.1
    "A crown adorned with phoenix feathers.",  // 329.0
    "Cuts instant-death chance to 50%.",  // 329.1
    "A helm of rippled Damascus steel.",  // 330.0
    "Tough and well balanced.",  // 330.1
    "A circlet set with pearls from the deep sea.",  // 331.0
    "Water damage taken -15%.",  // 331.1
    "The flame emperor's blazeguard helm, made to never burn.",  // 332.0
    "Fire damage taken -15%.",  // 332.1
    "A hat that holds the winds of heaven.",  // 333.0
    "Wind damage taken -15%.",  // 333.1
    "A heavy helm that holds the power of the earth.",  // 334.0
    "Earth damage taken -15%.",  // 334.1
    "The silver helm of the holy knights.",  // 335.0
    "It gleams in any light.",  // 335.1
    "A wide-brimmed hat worn by sorcerers.",  // 336.0
    "Stars are stitched inside.",  // 336.1
    "A ring of light that floats like an angel's halo.",  // 337.0
    "Cuts instant-death chance to 50%.",  // 337.1
    "A red headband that fills you with strength.",  // 338.0
    "STR +5%.",  // 338.1
    "A headband that greatly raises strength.",  // 339.0
    "STR +10%.",  // 339.1
    "A legendary headband that brings titanic strength.",  // 340.0
    "STR +15%.",  // 340.1
    "A hat said to grant wisdom.",  // 341.0
    "INT +5%.",  // 341.1
    "A hat once loved by a sage.",  // 342.0
    "INT +10%.",  // 342.1
    "A crown of insight that sees through all things.",  // 343.0
    "INT +15%.",  // 343.1
    "A plume that lightens the feet.",  // 344.0
    "SPD +5%.",  // 344.1
    "A plume that lets you move like a gale.",  // 345.0
    "SPD +10%.",  // 345.1
    "A plume that grants godlike speed.",  // 346.0
    "SPD +15%.",  // 346.1
    "A sturdily built helm.",  // 347.0
    "VIT +5%.",  // 347.1
    "A helm of unbreakable defense.",  // 348.0
    "VIT +10%.",  // 348.1
    "A helm as solid as a fortress.",  // 349.0
    "VIT +15%.",  // 349.1
    "A headpiece made to look like Murok ears.",  // 350.0
    "Cute and inspiring. STR, VIT, INT and SPD +5%.",  // 350.1
    "A straw hat that keeps off the sun. Hardly armor at all.",  // 351.0
    "",  // 351.1
    "",  // 352.0
    "",  // 352.1
    "",  // 353.0
    "",  // 353.1
    "",  // 354.0
    "",  // 354.1
    "",  // 355.0
    "",  // 355.1
    "",  // 356.0
    "",  // 356.1
    "",  // 357.0
    "",  // 357.1
    "Strikes one enemy with non-elemental magic.",  // 358.0
    "Neutral Atk  Lv 1  Power:  160",  // 358.1
    "Strikes a row of enemies with non-elemental magic.",  // 359.0
    "Neutral Atk  Lv 3  Power:  240",  // 359.1
    "Strikes one enemy with powerful non-elemental magic.",  // 360.0
    "Neutral Atk  Lv 5  Power:  300",  // 360.1
    "Strikes a row of enemies with powerful non-elemental magic.",  // 361.0
    "Neutral Atk  Lv 7  Power:  350",  // 361.1
    "Strikes all enemies with non-elemental magic.",  // 362.0
    "Neutral Atk  Lv 9  Power:  410",  // 362.1
    "Strikes one enemy with powerful non-elemental magic.",  // 363.0
    "Neutral Atk  Lv 2  Power:  560",  // 363.1
    "Strikes a row of enemies with powerful non-elemental magic.",  // 364.0
    "Neutral Atk  Lv 4  Power:  640",  // 364.1
    "Strikes a column of enemies with powerful non-elemental magic.",  // 365.0
    "Neutral Atk  Lv 6  Power:  700",  // 365.1
    "Strikes all enemies with powerful non-elemental magic.",  // 366.0
    "Neutral Atk  Lv 8  Power:  740",  // 366.1
    "Strikes random enemies 9 times with non-elemental magic.",  // 367.0
    "Neutral Atk  Lv10  Power:   84",  // 367.1
    "Raises one ally's guard against physical attacks ",  // 368.0
    "for a while.  Neutral Asst  Lv 2",  // 368.1
    "Raises one ally's guard against magic.",  // 369.0
    "Neutral Asst  Lv 5",  // 369.1
    "Raises every ally's guard against physical attacks.",  // 370.0
    "Neutral Asst  Lv 2",  // 370.1
    "Raises every ally's guard against magic.",  // 371.0
    "Neutral Asst  Lv 5",  // 371.1
    "Puts up a shield that blocks physical attacks before one ally.",  // 372.0
    "Neutral Asst  Lv 8",  // 372.1
    "Puts up a shield that blocks magic before one ally.",  // 373.0
    "Neutral Asst  Lv 8",  // 373.1
    "Strikes one enemy with fire magic.",  // 374.0
    "Fire Atk  Lv 1  Power:  165",  // 374.1
    "Strikes a row of enemies with fire magic.",  // 375.0
    "Fire Atk  Lv 3  Power:  250",  // 375.1
    "Strikes one enemy with powerful fire magic.",  // 376.0
    "Fire Atk  Lv 5  Power:  315",  // 376.1
    "Strikes a row of enemies with powerful fire magic.",  // 377.0
    "Fire Atk  Lv 7  Power:  370",  // 377.1
    "Strikes all enemies with fire magic.",  // 378.0
    "Fire Atk  Lv 9  Power:  435",  // 378.1
    "Strikes one enemy with powerful fire magic.",  // 379.0
    "Fire Atk  Lv 2  Power:  565",  // 379.1
    "Strikes a row of enemies with powerful fire magic.",  // 380.0
    "Fire Atk  Lv 4  Power:  650",  // 380.1
    "Strikes a column of enemies with powerful fire magic.",  // 381.0
    "Fire Atk  Lv 6  Power:  715",  // 381.1
    "Strikes all enemies with powerful fire magic.",  // 382.0
    "Fire Atk  Lv 8  Power:  760",  // 382.1
    "Strikes random enemies 9 times with fire magic.",  // 383.0
    "Fire Atk  Lv10  Power:   86",  // 383.1
    "Fires up one ally's fighting spirit.",  // 384.0
    "Extra: STR up  Fire Asst  Lv 1",  // 384.1
    "Fires up the fighting spirit of every ally.",  // 385.0
    "Extra: STR up  Fire Asst  Lv 5",  // 385.1
    "Kindles one ally's magic power.",  // 386.0
    "Extra: INT up  Fire Asst  Lv 1",  // 386.1
    "Kindles the magic power of every ally.",  // 387.0
    "Extra: INT up  Fire Asst  Lv 5",  // 387.1
    "Raises one ally's strength and magic power.",  // 388.0
    "Extra: STR and INT up  Fire Asst  Lv 3",  // 388.1
    "Raises the strength and magic power of every ally.",  // 389.0
    "Extra: STR and INT up  Fire Asst  Lv 7",  // 389.1
    "Strikes one enemy with water and ice magic.",  // 390.0
    "Water Atk  Lv 1  Power:  155",  // 390.1
    "Strikes a row of enemies with water and ice magic.",  // 391.0
    "Water Atk  Lv 3  Power:  230",  // 391.1
    "Strikes one enemy with powerful water and ice magic.",  // 392.0
    "Water Atk  Lv 5  Power:  285",  // 392.1
    "Strikes a row of enemies with powerful water and ice magic.",  // 393.0
    "Water Atk  Lv 7  Power:  330",  // 393.1
    "Strikes all enemies with water and ice magic.",  // 394.0
    "Water Atk  Lv 9  Power:  385",  // 394.1
    "Strikes one enemy with powerful water and ice magic.",  // 395.0
    "Water Atk  Lv 2  Power:  555",  // 395.1
    "Strikes a row of enemies with powerful water and ice magic.",  // 396.0
    "Water Atk  Lv 4  Power:  630",  // 396.1
    "Strikes a column of enemies with powerful water and ice magic.",  // 397.0
    "Water Atk  Lv 6  Power:  685",  // 397.1
    "Strikes all enemies with powerful water and ice magic.",  // 398.0
    "Water Atk  Lv 8  Power:  720",  // 398.1
    "Strikes random enemies 9 times with water and ice magic.",  // 399.0
    "Water Atk  Lv10  Power:   81",  // 399.1
    "Heals one ally with soothing water.",  // 400.0
    "Max restore: to 100  Water Heal  Lv 1  Power:  200",  // 400.1
    "Heals one ally with soothing water.",  // 401.0
    "Max restore: to 400  Water Heal  Lv 3  Power:  260",  // 401.1
    "Heals one ally with soothing water.",  // 402.0
    "Max restore: to 1500  Water Heal  Lv 5  Power:  330",  // 402.1
    "Heals one ally with soothing water.",  // 403.0
    "Max restore: to 5000  Water Heal  Lv 7  Power:  420",  // 403.1
    "Heals one ally with soothing water.",  // 404.0
    "Max restore: to 9999  Water Heal  Lv 9  Power:  520",  // 404.1
    "Heals every ally with soothing water.",  // 405.0
    "Max restore: to 100  Water Heal  Lv 2  Power:  150",  // 405.1
    "Heals every ally with soothing water.",  // 406.0
    "Max restore: to 400  Water Heal  Lv 4  Power:  200",  // 406.1
    "Heals every ally with soothing water.",  // 407.0
    "Max restore: to 1500  Water Heal  Lv 6  Power:  260",  // 407.1
    "Heals every ally with soothing water.",  // 408.0
    "Max restore: to 5000  Water Heal  Lv 8  Power:  330",  // 408.1
    "Heals every ally with soothing water.",  // 409.0
    "Max restore: to 9999  Water Heal  Lv10  Power:  420",  // 409.1
    "Strikes one enemy with earth and stone magic.",  // 410.0
    "Earth Atk  Lv 1  Power:  170",  // 410.1
    "Strikes a row of enemies with earth and stone magic.",  // 411.0
    "Earth Atk  Lv 3  Power:  260",  // 411.1
    "Strikes one enemy with powerful earth and stone magic.",  // 412.0
    "Earth Atk  Lv 5  Power:  330",  // 412.1
    "Strikes a row of enemies with powerful earth and stone magic.",  // 413.0
    "Earth Atk  Lv 7  Power:  390",  // 413.1
    "Strikes all enemies with earth and stone magic.",  // 414.0
    "Earth Atk  Lv 9  Power:  460",  // 414.1
    "Strikes one enemy with powerful earth and stone magic.",  // 415.0
    "Earth Atk  Lv 2  Power:  570",  // 415.1
    "Strikes a row of enemies with powerful earth and stone magic.",  // 416.0
    "Earth Atk  Lv 4  Power:  660",  // 416.1
    "Strikes a column of enemies with powerful earth and stone magic.",  // 417.0
    "Earth Atk  Lv 6  Power:  730",  // 417.1
    "Strikes all enemies with powerful earth and stone magic.",  // 418.0
    "Earth Atk  Lv 8  Power:  780",  // 418.1
    "Strikes random enemies 9 times with earth and stone magic.",  // 419.0
    "Earth Atk  Lv10  Power:   89",  // 419.1
    "Revives one fallen ally with the power of the earth.",  // 420.0
    "Earth Heal  Lv 3",  // 420.1
    "Revives one fallen ally with a good share of HP.",  // 421.0
    "Earth Heal  Lv 6",  // 421.1
    "Revives one fallen ally with full HP.",  // 422.0
    "Earth Heal  Lv 9",  // 422.1
    "Cures one ally's status ailments.",  // 423.0
    "Earth Heal  Lv 1",  // 423.1
    "Cures the status ailments of every ally.",  // 424.0
    "Earth Heal  Lv 5",  // 424.1
    "Restores a little of one ally's HP ",  // 425.0
    "every turn.  Earth Heal  Lv 3",  // 425.1
    "Restores a little of every ally's HP every turn.",  // 426.0
    "Earth Heal  Lv 6",  // 426.1
    "Restores a little of one ally's Energy ",  // 427.0
    "every turn.  Earth Heal  Lv 3",  // 427.1
    "Restores a little of every ally's Energy every turn.",  // 428.0
    "Earth Heal  Lv 6",  // 428.1
    "Strikes one enemy with wind and lightning magic.",  // 429.0
    "Wind Atk  Lv 1  Power:  162",  // 429.1
    "Strikes a row of enemies with wind and lightning magic.",  // 430.0
    "Wind Atk  Lv 3  Power:  245",  // 430.1
    "Strikes one enemy with powerful wind and lightning magic.",  // 431.0
    "Wind Atk  Lv 5  Power:  307",  // 431.1
    "Strikes a row of enemies with powerful wind and lightning magic.",  // 432.0
    "Wind Atk  Lv 7  Power:  360",  // 432.1
    "Strikes all enemies with wind and lightning magic.",  // 433.0
    "Wind Atk  Lv 9  Power:  422",  // 433.1
    "Strikes one enemy with powerful wind and lightning magic.",  // 434.0
    "Wind Atk  Lv 2  Power:  562",  // 434.1
    "Strikes a row of enemies with powerful wind and lightning magic.",  // 435.0
    "Wind Atk  Lv 4  Power:  645",  // 435.1
    "Strikes a column of enemies with powerful wind and lightning magic.",  // 436.0
    "Wind Atk  Lv 6  Power:  707",  // 436.1
    "Strikes all enemies with powerful wind and lightning magic.",  // 437.0
    "Wind Atk  Lv 8  Power:  750",  // 437.1
    "Strikes random enemies 9 times with wind and lightning magic.",  // 438.0
    "Wind Atk  Lv10  Power:   85",  // 438.1
    "Wraps one ally in a guarding wind.",  // 439.0
    "Extra: VIT up  Wind Asst  Lv 1",  // 439.1
    "Wraps every ally in a guarding wind.",  // 440.0
    "Extra: VIT up  Wind Asst  Lv 5",  // 440.1
    "Lends one ally the speed of the wind.",  // 441.0
    "Extra: SPD up  Wind Asst  Lv 1",  // 441.1
    "Lends every ally the speed of the wind.",  // 442.0
    "Extra: SPD up  Wind Asst  Lv 5",  // 442.1
    "Raises one ally's defense and speed with a fortress of wind.",  // 443.0
    "Extra: VIT and SPD up  Wind Asst  Lv 3",  // 443.1
    "Raises the defense and speed of every ally with a fortress of wind.",  // 444.0
    "Extra: VIT and SPD up  Wind Asst  Lv 7",  // 444.1
    "",  // 445.0
    "",  // 445.1
    "",  // 446.0
    "",  // 446.1
    "",  // 447.0
    "",  // 447.1
    "",  // 448.0
    "",  // 448.1
    "",  // 449.0
    "",  // 449.1
    "",  // 450.0
    "",  // 450.1
    "",  // 451.0
    "",  // 451.1
    "",  // 452.0
    "",  // 452.1
    "",  // 453.0
    "",  // 453.1
    "",  // 454.0
    "",  // 454.1
    "",  // 455.0
    "",  // 455.1
    "",  // 456.0
    "",  // 456.1
    "",  // 457.0
    "",  // 457.1
    "",  // 458.0
    "",  // 458.1
    "",  // 459.0
    "",  // 459.1
    "",  // 460.0
    "",  // 460.1
    "",  // 461.0
    "",  // 461.1
    "",  // 462.0
    "",  // 462.1
    "",  // 463.0
    "",  // 463.1
    "",  // 464.0
    "",  // 464.1
    "An identity card issued by the Hunters' Guild.",  // 465.0
    "You need it to take requests.",  // 465.1
    "An old map drawn in faded lines.",  // 466.0
    "It shows an island somewhere.",  // 466.1
    "An important letter from the village elder,",  // 467.0
    "to be delivered to the harbor official.",  // 467.1
    "A stone tablet carved with ancient script.",  // 468.0
    "It seems linked to the sealed shrine.",  // 468.1
    "A key that shines in moonlight.",  // 469.0
    "It opens a door that only opens at night.",  // 469.1
    "A key as warm as the sun.",  // 470.0
    "It opens a door that only opens by day.",  // 470.1
    "A boat ticket for the ferry from the harbor.",  // 471.0
    "Good for one voyage.",  // 471.1
    "A lamp for lighting the lighthouse fire.",  // 472.0
    "The keeper would be glad to have it back.",  // 472.1
    "A journal recording the habits of Murokes.",  // 473.0
    "It seems to belong to the institute's professor.",  // 473.1
    "An old compass whose needle has stopped.",  // 474.0
    "",  // 474.1
    "A strange egg with something moving inside.",  // 475.0
    "",  // 475.1
    "A medal engraved with the royal crest.",  // 476.0
    "Show it at the castle gate.",  // 476.1
    "A flute that the spirits are said to answer.",  // 477.0
    "Play it deep in the forest to open the way.",  // 477.1
    "A handbook for reading ancient script.",  // 478.0
    "",  // 478.1
    "A pass that lets you into the Murok institute.",  // 479.0
    "The professor gave it to you.",  // 479.1
    "The key to the town storehouse.",  // 480.0
    "A spare bought at the MRP shop.",  // 480.1
    "",  // 481.0
    "",  // 481.1
    "",  // 482.0
    "",  // 482.1
    "",  // 483.0
    "",  // 483.1
    "",  // 484.0
    "",  // 484.1
    "",  // 485.0
    "",  // 485.1
    "",  // 486.0
    "",  // 486.1
    "",  // 487.0
    "",  // 487.1
    "",  // 488.0
    "",  // 488.1
    "",  // 489.0
    "",  // 489.1
    "",  // 490.0
    "",  // 490.1
    "",  // 491.0
    "",  // 491.1
    "",  // 492.0
    "",  // 492.1
    "",  // 493.0
    "",  // 493.1
    "",  // 494.0
    "",  // 494.1
    "Enables use of the battle skill 'Weapon Break'.",  // 495.0
    "",  // 495.1
    "Enables use of the battle skill 'Sky Slash'.",  // 496.0
    "",  // 496.1
    "Enables use of the battle skill 'Spare'.",  // 497.0
    "",  // 497.1
    "Enables use of the capture skill 'Flat-of-Blade Capture'.",  // 498.0
    "",  // 498.1
    "Enables use of the capture skill 'Binding Cut'.",  // 499.0
    "",  // 499.1
    "Enables use of the capture skill 'Sheath Blow'.",  // 500.0
    "",  // 500.1
    "Enables use of the capture skill 'Dragon Bind'.",  // 501.0
    "",  // 501.1
    "Enables use of the capture skill 'Spare'.",  // 502.0
    "",  // 502.1
    "Enables use of the battle skill 'Meteor Lance'.",  // 503.0
    "",  // 503.1
    "Enables use of the battle skill 'Dragon Slayer'.",  // 504.0
    "",  // 504.1
    "Enables use of the battle skill 'Spare'.",  // 505.0
    "",  // 505.1
    "Enables use of the capture skill 'Butt Strike'.",  // 506.0
    "",  // 506.1
    "Enables use of the capture skill 'Lasso Lance'.",  // 507.0
    "",  // 507.1
    "Enables use of the capture skill 'Shaft Sweep'.",  // 508.0
    "",  // 508.1
    "Enables use of the capture skill 'Beast Bind'.",  // 509.0
    "",  // 509.1
    "Enables use of the capture skill 'Spare'.",  // 510.0
    "",  // 510.1
    "Enables use of the battle skill 'Scatter Shot'.",  // 511.0
    "",  // 511.1
    "Enables use of the battle skill 'Seal Shot'.",  // 512.0
    "",  // 512.1
    "Enables use of the battle skill 'Spare'.",  // 513.0
    "",  // 513.1
    "Enables use of the capture skill 'Net Shot'.",  // 514.0
    "",  // 514.1
    "Enables use of the capture skill 'Capture Shot'.",  // 515.0
    "",  // 515.1
    "Enables use of the capture skill 'Tranquilizer'.",  // 516.0
    "",  // 516.1
    "Enables use of the capture skill 'Lime Shot'.",  // 517.0
    "",  // 517.1
    "Enables use of the capture skill 'Spare'.",  // 518.0
    "",  // 518.1
    "Enables use of the battle skill 'Beast God Blow'.",  // 519.0
    "",  // 519.1
    "Enables use of the battle skill 'Hobble Claw'.",  // 520.0
    "",  // 520.1
    "Enables use of the battle skill 'Spare'.",  // 521.0
    "",  // 521.1
    "Enables use of the capture skill 'Pin Down'.",  // 522.0
    "",  // 522.1
    "Enables use of the capture skill 'Choke Hold'.",  // 523.0
    "",  // 523.1
    "Enables use of the capture skill 'Wild Capture'.",  // 524.0
    "",  // 524.1
    "Enables use of the capture skill 'Intimidate'.",  // 525.0
    "",  // 525.1
    "Enables use of the capture skill 'Spare'.",  // 526.0
    "",  // 526.1
    "Holding it raises the experience won in battle.",  // 527.0
    "The more you hold, the greater the bonus. Cannot be sold.",  // 527.1
    "Holding it raises the Energy won in battle.",  // 528.0
    "The more you hold, the greater the bonus. Cannot be sold.",  // 528.1
    "Holding it raises the coins you receive.",  // 529.0
    "The more you hold, the greater the bonus. Cannot be sold.",  // 529.1
    "Holding it makes enemies drop items more often.",  // 530.0
    "One is all you need. Cannot be sold.",  // 530.1
    "Each one held lets you carry more weapons,",  // 531.0
    "up to five. Cannot be sold.",  // 531.1
    "Erases the option slots of a weapon.",  // 532.0
    "One is used up each time.",  // 532.1
    "Speeds up growth in a magic plant pot by one hour.",  // 533.0
    "One is used for each hour left.",  // 533.1
    "",  // 534.0
    "",  // 534.1
    "",  // 535.0
    "",  // 535.1
    "A ticket good for one draw at the Creation Pot.",  // 536.0
    "",  // 536.1
    "Holding it raises your Energy limit",  // 537.0
    "to 999,999. Cannot be sold.",  // 537.1
};
}  // namespace item_content
