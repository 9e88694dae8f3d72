/*
 * Supplies quest text through three parallel arrays that share one quest number: the title, the
 * description rows and the kind label. To show quest 5, read name[5], setumei[5] and mini[5];
 * nothing but position ties them together, so an insertion or removal has to be made at the same
 * index in all three. The arrays differ in length at the end: index 178 exists for titles and
 * labels, but the last description row is 177, so a loop over all titles must not index the
 * descriptions with the same bound. Hero markers and numbered placeholders are stored raw and have
 * to be filled in after lookup.
 */
#pragma once
// Quest titles, description rows and kind labels (English).
// Rules kept here: 179 titles (30-38 and 178 a single blank); 178
// description rows: guild requests 0-29 eight lines (description 0-2,
// requester, location, reward words), 30-38 three empty lines, story
// objectives 39-152 three lines (115 four, the last empty), 153 eight lines,
// hunt templates 154-177 eight lines ("{0}" place and "{1}" monster in line
// 0, "{0}" count in line 1, description, requester). Rows are padded to 8
// here; the table takes each row's own length. "%P" + digit names a hero.
// Fixed wording of the game: story objective 152, hunt template 154 and
// guild request 27's second line, requester and rewards; the rest is ours.
#include <array>
#include <string_view>

namespace quest_text_en {
// The trailing numbers are only comments, so the compiler doesn't check them against the real
// positions. If entry 30 were deleted, the array would still compile: "The Morning of Departure"
// would slide from 39 to 38, and slot 178 would become an empty view with null data(). Titles
// aren't unique, so they can't serve as keys; "Report to the Guild" stands at 51, 67, 86, 96 and
// 105. The blank titles are one space long, so empty() is false for them. Hero markers can sit
// inside a word group: with "Mia" as the current name, "%P3's Resolve" becomes "Mia's Resolve",
// the suffix staying in the text.
inline constexpr std::array<std::string_view, 179> name{
    "Clues Sleeping in the Ruins",  // 0
    "The Road to Kardo Island",  // 1
    "Clearing Out the Cave",  // 2
    "The Missing Survey Team",  // 3
    "The Door Deep in the Ruins",  // 4
    "Capturing a Rare Monster",  // 5
    "The Light of the Underground Lake",  // 6
    "The Washed-Away Cargo",  // 7
    "The Seal of the Shrine",  // 8
    "The Hall of Prayer",  // 9
    "Trouble on Tiol Island",  // 10
    "Monsters Blocking the Passage",  // 11
    "The Volcano of Garm Island",  // 12
    "Beyond the Black Mist",  // 13
    "Treasure Hunt on Luka Island",  // 14
    "The Phantom Monster",  // 15
    "Suppressing the Domain's Monsters",  // 16
    "The Master of Sora Island",  // 17
    "The Rampager of Peto Island",  // 18
    "The Guardian of Yuno Island",  // 19
    "The Threat in the Core",  // 20
    "Your First Crafting",  // 21
    "Crafting Ice Magic",  // 22
    "Searching for a Lost Item",  // 23
    "Searching for a Lost Child",  // 24
    "Gathering Herbs on Luka Island",  // 25
    "Gathering Ore on Sora Island",  // 26
    "Cleaning Up Yuno Island",  // 27
    "Sweeping Milo Island",  // 28
    "Sweeping Peto Island",  // 29
    " ",  // 30
    " ",  // 31
    " ",  // 32
    " ",  // 33
    " ",  // 34
    " ",  // 35
    " ",  // 36
    " ",  // 37
    " ",  // 38
    "The Morning of Departure",  // 39
    "Hunter Registration",  // 40
    "The First Request",  // 41
    "Meeting a Companion",  // 42
    "Getting Equipped",  // 43
    "Beyond the East Gate",  // 44
    "The Hunters' Camp",  // 45
    "The Entrance to the Ruins",  // 46
    "Exploring the Ruins",  // 47
    "The Riddle of the Tablet",  // 48
    "Into the Cave",  // 49
    "The Master of the Cave",  // 50
    "Report to the Guild",  // 51
    "Strange Signs in the Forest",  // 52
    "The Shadow of the Tower",  // 53
    "The Top of the Tower",  // 54
    "The Knight in Black",  // 55
    "The Route to Kardo Island",  // 56
    "The Port of Kardo Island",  // 57
    "Rumours of the Shrine",  // 58
    "To the Shrine",  // 59
    "The Trial of the Shrine",  // 60
    "The Light on the Altar",  // 61
    "The Mine Cave",  // 62
    "The Trapped Miners",  // 63
    "The Southern Beach",  // 64
    "Meeting %P2 Again",  // 65
    "Lucia's Request",  // 66
    "Report to the Guild",  // 67
    "To Selim Island",  // 68
    "The Survey Team's Trail",  // 69
    "The Gate of the Ruins",  // 70
    "The Ancient Mechanism",  // 71
    "The Guardian of the Ruins",  // 72
    "The Underground Passage",  // 73
    "The Eastern Settlement",  // 74
    "Dolf's Favour",  // 75
    "Parts for the Airship",  // 76
    "Delivering the Parts",  // 77
    "The Airship Is Ready",  // 78
    "A Journey Through the Sky",  // 79
    "The Town of Norn Island",  // 80
    "The Western Cave",  // 81
    "The Underground Lake",  // 82
    "The Light at the Bottom of the Lake",  // 83
    "Meeting Emile",  // 84
    "The Scholar's Theory",  // 85
    "Report to the Guild",  // 86
    "To Vaska Island",  // 87
    "The Sealed Shrine",  // 88
    "The Key to the Seal",  // 89
    "The Key in the Western Cave",  // 90
    "The Depths of the Shrine",  // 91
    "The Chamber of the Seal",  // 92
    "Varga's Shadow",  // 93
    "The Broken Seal",  // 94
    "%P3's Resolve",  // 95
    "Report to the Guild",  // 96
    "To Tiol Island",  // 97
    "The Withered Forest",  // 98
    "The Water Vein of the Ruins",  // 99
    "The Dammed-Up Water",  // 100
    "The Monsters of the Passage",  // 101
    "The Western Village",  // 102
    "The Elder's Tale",  // 103
    "The Legend of Three Islands",  // 104
    "Report to the Guild",  // 105
    "To Garm Island",  // 106
    "The Foot of the Volcano",  // 107
    "The Lava Cave",  // 108
    "The Keeper of the Flame",  // 109
    "The Volcano Calms",  // 110
    "The Black Mist",  // 111
    "A Way Through the Mist",  // 112
    "The Small Islands",  // 113
    "The Lighthouse of Luka Island",  // 114
    "The Spring of Milo Island",  // 115
    "The Wind of Sora Island",  // 116
    "The Seed of Peto Island",  // 117
    "The Prayer of Yuno Island",  // 118
    "The Five Treasures",  // 119
    "The Mist-Clearing Lamp",  // 120
    "The Domain's Entrance",  // 121
    "The Depths of the Domain",  // 122
    "Lucia in Danger",  // 123
    "The Corridor of Confusion",  // 124
    "To the Core",  // 125
    "The Battle with Varga",  // 126
    "The Crumbling Domain",  // 127
    "A Brief Peace",  // 128
    "A New Light",  // 129
    "The Aether Domain",  // 130
    "The Southern Ruins",  // 131
    "The Stairway to Heaven",  // 132
    "The Keeper of the Aether",  // 133
    "The Trial of Light",  // 134
    "Memories of the Truth",  // 135
    "Galeos's Past",  // 136
    "Final Preparations",  // 137
    "The Heart of the Aether",  // 138
    "The Last Battle",  // 139
    "Dawn over the Islands",  // 140
    "The Celebration",  // 141
    "Each Their Own Way",  // 142
    "%P0's Morning",  // 143
    "A Summons from the Guild",  // 144
    "A New Request",  // 145
    "Unexplored Lands",  // 146
    "%P1 Sets Out",  // 147
    "Return To The Guild",  // 148
    "The Next Destination",  // 149
    "A Hunter's Pride",  // 150
    "Guardians of the Islands",  // 151
    "Back to the Guild",  // 152
    "Every Day Anew",  // 153
    "For New Hunters",  // 154
    "Safe Roads",  // 155
    "Protect the Fields",  // 156
    "Patrolling the Harbour",  // 157
    "Unsafe at Night",  // 158
    "Guarding the Pilgrims",  // 159
    "Clearing the Way for Research",  // 160
    "Thinning the Herd",  // 161
    "Making the Mine Safe",  // 162
    "A Test of Skill",  // 163
    "The Quiet of the Forest",  // 164
    "Clearing the Ruins",  // 165
    "Studying Their Habits",  // 166
    "New Faces for the Ranch",  // 167
    "A Request from the Show",  // 168
    "Ingredients for Medicine",  // 169
    "Materials for Crafting",  // 170
    "A Child's Wish",  // 171
    "Completing the Bestiary",  // 172
    "Teaching Material",  // 173
    "Protecting Rare Creatures",  // 174
    "An Airship Experiment",  // 175
    "Guarding the Island",  // 176
    "A Culinary Study",  // 177
    " ",  // 178
};

inline constexpr std::array<std::array<std::string_view, 8>, 178> setumei{{
    {"An old stone tablet seems to have turned up in the ruins on Elna Island.", "Please go and look into it.", "", "Guild Receptionist", "Elna Island (ruins)", "Small Trap ×3", "Murok Feed ×3", ""},  // 0
    {"Go and see how things stand on Kardo Island.", "The regular boat stopped running, and nobody knows what is happening there.", "", "%P1", "Kardo Island", "Moonstone", "Heal", ""},  // 1
    {"Monsters have moved into the cave on Kardo Island and the miners are in trouble.", "Please defeat about five of them.", "", "Head Miner", "Kardo Island (cave)", "Fortress", "", ""},  // 2
    {"We have heard nothing from the survey team that went to Selim Island.", "Please find out where they went.", " ", "Chief Researcher", "Selim Island", "High Heal All", "", ""},  // 3
    {"They say there is a door deep in the ruins on Selim Island that will not open.", "Find out what lies beyond it.", "", "Archaeologist", "Selim Island (ruins)", "Aqua Line", "", ""},  // 4
    {"A rare monster lives on Norn Island.", "Please capture two of them for our research.", "", "Researcher", "Norn Island", "Revive", "", ""},  // 5
    {"The underground lake in the cave on Norn Island is said to glow at night.", "Find out why.", "", "Lighthouse Keeper", "Norn Island (cave)", "Ward All", "", ""},  // 6
    {"A storm washed a ship's cargo overboard, and it came ashore on Norn Island.", "Will you bring it back for us?", "", "Ship's Captain", "Norn Island", "High Revive", "Portable Charger 250", ""},  // 7
    {"The seal of the shrine on Vaska Island seems to be weakening.", "Please go and see how it is.", "", "Apprentice Priest", "Vaska Island", "Splash", "", ""},  // 8
    {"Legend says the shrine on Vaska Island holds a hall of prayer.", "Please find where it is.", "", "Shrine Maiden", "Vaska Island (shrine)", "Power All", "", ""},  // 9
    {"The forests of Tiol Island have suddenly begun to wither.", "Find out what is going on.", "", "Island Elder", "Tiol Island", "Splash Line", "", ""},  // 10
    {"Monsters are swarming in the passage on Tiol Island and nobody can get through.", "Please get rid of them.", "", "Guard", "Tiol Island (passage)", "Starfall", "", ""},  // 11
    {"The volcano on Garm Island has started smoking again.", "Please go and check on the mountain.", "", "Lookout", "Garm Island", "Giga Heal", "", ""},  // 12
    {"A black mist hangs over the entrance to the Umbra Domain.", "Please find out what lies beyond it.", "", "Galeos", "Umbra Domain", "Full Revive", "", ""},  // 13
    {"There is a tale that pirates of old hid treasure on Luka Island.", "Go and see whether it is true.", "", "Fisherman", "Luka Island", "Portable Charger 2500", "Skill unlock items ×4", ""},  // 14
    {"A monster said to be a phantom has been sighted on Milo Island.", "Please capture one of them.", "", "Chief Researcher", "Milo Island", "Portable Charger 2500", "Skill unlock items ×4", ""},  // 15
    {"Monsters seem to be pouring out of the Umbra Domain.", "Please thin out their numbers.", "", "Veteran Hunter", "Umbra Domain", "Portable Charger 2500", "", ""},  // 16
    {"Keeper Borg, warden of Sora Island's summit, has woken and drives everyone off.", "Please quiet it.", "", "Island Elder", "Sora Island", "Portable Charger 2500", "", ""},  // 17
    {"A monster is running wild on Peto Island and ruining the fields.", "Please defeat it.", "", "Farmer", "Peto Island", "Portable Charger 2500", "", ""},  // 18
    {"The guardian of Yuno Island has lost its mind.", "Please calm it down.", "", "Shrine Maiden", "Yuno Island", "Portable Charger 2500", "", ""},  // 19
    {"The source of all this trouble waits in the core of the Umbra Domain.", "Strike it down.", "", "Galeos", "Umbra Domain", "Portable Charger 2500", "", ""},  // 20
    {"Craft a Leather Armor at the crafting bench and show it to me.", "You can find the materials on Elna Island.", "", "Blacksmith", "Elna Island", "Hard Leather", "Hard Cap", ""},  // 21
    {"Gather materials in the cave of Kardo Island's old mine and craft a Frost.", "I want it to temper my blades with.", "", "Blacksmith", "Kardo Island (cave)", "Blizzard", "", ""},  // 22
    {"I dropped a precious charm on the east path of Garm Island.", "Would you look for it?", "", "Sailor", "Garm Island", "Portable Charger 1000", "", ""},  // 23
    {"A child has got lost on Tiol Island.", "Please hurry and find them.", "", "Mother", "Tiol Island", "Plate Mail", "Knight Helm", ""},  // 24
    {"Please gather the herbs that grow on Luka Island.", "We are short of ingredients for medicine.", "", "Item Shopkeeper", "Luka Island", "Medium Trap ×2", "Choice Feed ×2", ""},  // 25
    {"Gather the ore that can be mined on Sora Island.", "I want to forge a new weapon.", "", "Blacksmith", "Sora Island", "Fine Capture Gem", "Lure Powder ×3", ""},  // 26
    {"Go to Yuno Island and collect the rubbish", "left there by hunters.", "", "Island Clean-Up Club", "Yuno Island", "Special Capture Net", "Super Sound Bomb", "Restore Potion (L)"},  // 27
    {"There are far too many monsters on Milo Island.", "Please defeat about ten of them.", "", "Veteran Hunter", "Milo Island", "Fine Herb ×4", "Special Capture Net ×3", ""},  // 28
    {"Monsters on Peto Island keep attacking the ranch.", "Please defeat about ten of them.", "", "Rancher", "Peto Island", "Rare Herb", "Revival Water ×2", ""},  // 29
    {"", "", ""},  // 30
    {"", "", ""},  // 31
    {"", "", ""},  // 32
    {"", "", ""},  // 33
    {"", "", ""},  // 34
    {"", "", ""},  // 35
    {"", "", ""},  // 36
    {"", "", ""},  // 37
    {"", "", ""},  // 38
    {"Wake on the guild's square and hear out the old hunter.", "", ""},  // 39
    {"Register as a hunter with the guild clerk by the well.", "", ""},  // 40
    {"Take on a request from the Guild's board.", "", ""},  // 41
    {"See Galeos on the square and team up with %P1.", "", ""},  // 42
    {"Collect the new hunters' kit from the armourer.", "His counter stands east of the square.", ""},  // 43
    {"Set out through the town's east gate into the meadows.", "", ""},  // 44
    {"Find the hunters' camp in the forest south of the meadows.", "", ""},  // 45
    {"Head for the ruins on Elna Island.", "", ""},  // 46
    {"Search the ruins.", "Something seems to lie deep inside.", ""},  // 47
    {"Find someone who can read the writing on the tablet.", "", ""},  // 48
    {"Go deeper into the cave on Elna Island.", "", ""},  // 49
    {"Defeat the monster at the back of the cave.", "", ""},  // 50
    {"Go back to the Guild and report.", "", ""},  // 51
    {"Look into the forest on Elna Island.", "", ""},  // 52
    {"Head for the tower beyond the forest.", "", ""},  // 53
    {"Climb the tower and make for the top.", "", ""},  // 54
    {"Face the Knight in Black at the top of the tower.", "", ""},  // 55
    {"Ask the captain to take you to Kardo Island.", "", ""},  // 56
    {"Gather information in the port town of Kardo Island.", "", ""},  // 57
    {"Ask the village chief about the shrine.", "", ""},  // 58
    {"Head for the shrine on Kardo Island.", "", ""},  // 59
    {"Overcome the trial of the shrine.", "", ""},  // 60
    {"Examine the altar of the shrine.", "", ""},  // 61
    {"Head for the cave on Kardo Island.", "", ""},  // 62
    {"Rescue the miners trapped in the cave.", "", ""},  // 63
    {"Go to the south of Kardo Island.", "", ""},  // 64
    {"Meet %P2 again on the southern beach.", "", ""},  // 65
    {"Listen to what Lucia has to say.", "", ""},  // 66
    {"Return to Base Island and report to the Guild.", "", ""},  // 67
    {"Cross over to Selim Island.", "", ""},  // 68
    {"Follow the survey team's trail.", "", ""},  // 69
    {"Find a way to open the gate of the ruins on Selim Island.", "", ""},  // 70
    {"Solve the mechanism of the ruins.", "", ""},  // 71
    {"Defeat the monster guarding the ruins.", "", ""},  // 72
    {"Make your way through the passage on Selim Island.", "", ""},  // 73
    {"Visit the settlement in the east of Selim Island.", "", ""},  // 74
    {"Hear Dolf out.", "", ""},  // 75
    {"Collect parts for the airship.", "They lie in the old passage behind the settlement.", ""},  // 76
    {"Bring the parts you collected to the engineer.", "", ""},  // 77
    {"See the airship through to completion.", "", ""},  // 78
    {"Take the airship to Norn Island.", "", ""},  // 79
    {"Ask around in the town on Norn Island.", "", ""},  // 80
    {"Head for the cave on Norn Island.", "", ""},  // 81
    {"Look into the underground lake in the cave.", "", ""},  // 82
    {"Get hold of the glowing thing at the bottom of the lake.", "", ""},  // 83
    {"Meet Emile deep in the cave.", "", ""},  // 84
    {"Listen to what Emile has to say.", "", ""},  // 85
    {"Return to the Guild and report to Galeos.", "", ""},  // 86
    {"Head for Vaska Island.", "", ""},  // 87
    {"Head for the shrine on Vaska Island.", "", ""},  // 88
    {"Look for the key that guards the seal.", "", ""},  // 89
    {"Find the key in the cave on Vaska Island.", "", ""},  // 90
    {"Use the key to go deeper into the shrine.", "", ""},  // 91
    {"Reach the chamber of the seal.", "", ""},  // 92
    {"Stop Varga, who is after the seal.", "", ""},  // 93
    {"Ask the shrine maiden about the broken seal.", "", ""},  // 94
    {"Talk to %P3.", "", ""},  // 95
    {"Go back to the Guild and report.", "", ""},  // 96
    {"Head for Tiol Island.", "", ""},  // 97
    {"Find the cause of the withered forest.", "", ""},  // 98
    {"Search the ruins on Tiol Island.", "", ""},  // 99
    {"Break whatever is blocking the water vein.", "", ""},  // 100
    {"Defeat the monsters in the passage on Tiol Island.", "", ""},  // 101
    {"Visit the village in the west of Tiol Island.", "", ""},  // 102
    {"Hear an old tale from the island elder.", "", ""},  // 103
    {"Look into the islands of the legend.", "", ""},  // 104
    {"Go back to the Guild and report.", "", ""},  // 105
    {"Head for Garm Island.", "", ""},  // 106
    {"Ask around in the town at the foot of the volcano.", "", ""},  // 107
    {"Go into the cave on Garm Island.", "", ""},  // 108
    {"Defeat the keeper of the flame deep in the cave.", "", ""},  // 109
    {"Tell the town that the volcano has calmed down.", "", ""},  // 110
    {"From the north cape, look out towards the Umbra Domain.", "", ""},  // 111
    {"Look for a way to clear the black mist.", "", ""},  // 112
    {"Travel round the small islands nearby.", "", ""},  // 113
    {"Talk to the lighthouse keeper on Luka Island.", "", ""},  // 114
    {"Draw water from the spring on Milo Island.", "", "", ""},  // 115
    {"Obtain the wind stone of Sora Island.", "", ""},  // 116
    {"Obtain the glowing seed of Peto Island.", "", ""},  // 117
    {"Offer a prayer at the shrine on Yuno Island.", "", ""},  // 118
    {"Show the five treasures to Emile.", "", ""},  // 119
    {"Complete the mist-clearing lamp.", "", ""},  // 120
    {"Use the lamp to enter the Umbra Domain.", "", ""},  // 121
    {"Go on into the depths of the Umbra Domain.", "", ""},  // 122
    {"Rescue Lucia, who was caught in the depths.", "", ""},  // 123
    {"Find your way through the corridor of confusion.", "", ""},  // 124
    {"Make for the core of the Umbra Domain.", "", ""},  // 125
    {"Fight Varga in the core.", "", ""},  // 126
    {"Escape from the crumbling domain.", "", ""},  // 127
    {"Go back to Base Island and rest.", "", ""},  // 128
    {"Find out about the light that appeared in the sky.", "", ""},  // 129
    {"Search for the way to the Aether Domain.", "", ""},  // 130
    {"Look into the south of Elna Island.", "", ""},  // 131
    {"Climb the stairway to heaven.", "", ""},  // 132
    {"Talk to the keeper of the Aether Domain.", "", ""},  // 133
    {"Take on the keeper's trial.", "", ""},  // 134
    {"See the memories left in the domain.", "They tell how the islands came to be.", ""},  // 135
    {"Ask Galeos about the truth.", "", ""},  // 136
    {"Prepare for the last battle with your companions.", "", ""},  // 137
    {"Head for the heart of the Aether Domain.", "", ""},  // 138
    {"Strike down the source of it all.", "", ""},  // 139
    {"Dawn comes to the islands.", "", ""},  // 140
    {"Show your face at the celebration in the tavern.", "", ""},  // 141
    {"Talk with your companions about what comes next.", "", ""},  // 142
    {"%P0 wakes up at home.", "", ""},  // 143
    {"Answer the summons from the Guild.", "", ""},  // 144
    {"Take on a new request at the Guild.", "", ""},  // 145
    {"Hear rumours of lands not yet seen.", "", ""},  // 146
    {"See %P1 off at the harbour.", "", ""},  // 147
    {"Go back to the Guild.", "", ""},  // 148
    {"Decide which island to head for next.", "", ""},  // 149
    {"Raise your hunter rank.", "", ""},  // 150
    {"Work as a hunter who protects the islands.", "", ""},  // 151
    {"Return to the Guild, and take on a new request.", "", ""},  // 152
    {"Keep the islands' way of life safe", "while carrying out the Guild's requests.", "", "", "", "", "", ""},  // 153
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "They're getting in the way of the practical training for the new hunters.", "Hunter Training School", "", "", "", ""},  // 154
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "They keep attacking our wagons on the road.", "Merchant", "", "", "", ""},  // 155
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "They are eating all of our crops.", "Farmer", "", "", "", ""},  // 156
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "They seem to be after the ships' cargo.", "Sailor", "", "", "", ""},  // 157
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "At night they come right up to the town.", "Town Girl", "", "", "", ""},  // 158
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "They have appeared on the pilgrims' road and people are frightened.", "Priest", "", "", "", ""},  // 159
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "We would like their numbers down before our survey.", "Researcher", "", "", "", ""},  // 160
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "There are so many that the balance of nature is at risk.", "Chief Researcher", "", "", "", ""},  // 161
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "The miners cannot get any work done.", "Blacksmith", "", "", "", ""},  // 162
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "Let me see what you can do.", "Veteran Hunter", "", "", "", ""},  // 163
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "The animals of the forest are terrified.", "Woodland Hunter", "", "", "", ""},  // 164
    {"Location: around {0}, target: {1}.", "Will you defeat {0} of them for us?", "Our excavation work cannot go on.", "Archaeologist", "", "", "", ""},  // 165
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "We need them brought back alive.", "Researcher", "", "", "", ""},  // 166
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I would like to try raising them on the ranch.", "Rancher", "", "", "", ""},  // 167
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "Put them in the show and the crowds will come.", "Traveller", "", "", "", ""},  // 168
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I want to use them in my medicine research.", "Item Shopkeeper", "", "", "", ""},  // 169
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "They might make new materials for crafting.", "Alchemist", "", "", "", ""},  // 170
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I just want to see one up close, just once.", "Child", "", "", "", ""},  // 171
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I need them to draw the pictures for the bestiary.", "Scholar", "", "", "", ""},  // 172
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "We use them for the students' capture practice.", "Training School Instructor", "", "", "", ""},  // 173
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "We want to protect them before the poachers get them.", "Explorer", "", "", "", ""},  // 174
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I want to test whether the airship can carry them.", "Airship Engineer", "", "", "", ""},  // 175
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "They might help us guard the island.", "Commander", "", "", "", ""},  // 176
    {"Location: around {0}, target: {1}.", "Will you capture {0} of them for us?", "I am researching a new dish.", "Cook", "", "", "", ""},  // 177
}};

// These entries carry no index comments, so count by range when editing: individual labels for
// 0-29, "Quest details" for 30-153, then suppression for 154-165 and capture from 166 on. The last
// two ranges must agree with the template wording, which asks to "defeat" up to row 165 and to
// "capture" from row 166; turning template 160 into a capture quest means changing both its second
// line and its label. "Quest details" covers the blank slots 30-38 as well as the story
// objectives, so the label can't tell whether a quest number is in use. Labels are plain display
// text repeated across many quests, not identifiers.
inline constexpr std::array<std::string_view, 179> mini{
    "Search quest",
    "Search quest",
    "Suppression quest",
    "Investigation quest",
    "Search quest",
    "Capture quest",
    "Search quest",
    "Collection quest",
    "Search quest",
    "Search quest",
    "Search quest",
    "Suppression quest",
    "Search quest",
    "Search quest",
    "Search quest",
    "Capture quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Crafting quest",
    "Crafting quest",
    "Investigation quest",
    "Investigation quest",
    "Collection quest",
    "Collection quest",
    "Collection quest",
    "Suppression quest",
    "Suppression quest",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Quest details",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Suppression quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
    "Capture quest",
};
}  // namespace quest_text_en
