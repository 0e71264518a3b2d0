/*
 * Holds the game's messages in one fixed array and hands them out by number. A caller passes a
 * number counted from 1, text checks it against the size of the table, and the entry one place
 * lower is returned. The place of a string in the array is its number, so the order of the entries
 * is part of the contract with the callers. The numbers in use fall into three runs, 1 to 73, 81
 * to 117 and 121 to 151, and the blank entries between and after them keep the later numbers where
 * they are.
 */
#include "Langs.h"

#include <array>
#include <cstddef>

namespace fc {

namespace {
// Every text the player reads during play, numbered from 1.
const std::array<const char*, Langs::kCount> kTexts = {
    "You get an emery wheel.",                             // 1
    "You get a rusty key.",                                // 2
    "The key is polished.",                                // 3
    "The key is too rusty to use.",                        // 4
    "Opened the box.",                                     // 5
    "It's an odd locked box.",                             // 6
    "You found a barbed hammerhead.",                      // 7
    "You found a stick.",                                  // 8
    "A star warhammer is assembled.",                      // 9
    "Missing parts, it can't be used.",                    // 10
    "The shield is smashed and cracked.",                  // 11
    "You get an arrow-shaped object.",                     // 12
    "The arrow is installed.",                             // 13
    "You get a thick iron sheet.",                         // 14
    "You get a special stone cross.",                      // 15
    "It's a strange cross-shaped groove.",                 // 16
    "The cross is placed in the groove.",                  // 17
    "The stone drawer is open.",                           // 18
    "You get an exquisite slider.",                        // 19
    "The slider is installed.",                            // 20
    "The secret compartment appears.",                     // 21
    "You find a sharp weird weapon.",                      // 22
    "Put it on the wall.",                                 // 23
    "Found a pick.",                                       // 24
    "The vent is open.",                                   // 25
    "You get a thick wrench.",                             // 26
    "The iron sheet is placed.",                           // 27
    "The handle is installed.",                            // 28
    "It can't be used.",                                   // 29
    "You take back the flattened iron sheet.",             // 30
    "It's stuck.",                                         // 31
    "The screw is removed.",                               // 32
    "The iron sheet is too thick.",                        // 33
    "You find two stone bricks.",                          // 34
    "You find two long boards.",                           // 35
    "The door is open.",                                   // 36
    "The boards are placed on the bricks.",                // 37
    "You get a golden key.",                               // 38
    "There is a sharp object blocking the door.",          // 39
    "It's open. You escape successfully.",                 // 40
    "The stone bricks are placed.",                        // 41
    "You find a pentagonal prism.",                        // 42
    "You find a capsule-shaped object.",                   // 43
    "You find a smooth stone brick.",                      // 44
    "You find a piece of chalk.",                          // 45
    "You find the door key.",                              // 46
    "You find a pyramid.",                                 // 47
    "You get a metal hand.",                               // 48
    "You get a pickax.",                                   // 49
    "You get an odd key.",                                 // 50
    "You find an ancient compass.",                        // 51
    "You get an ancient sword.",                           // 52
    "You get a spire.",                                    // 53
    "You get a wooden handle.",                            // 54
    "The handle is inserted into the millstone.",          // 55
    "The compass is placed.",                              // 56
    "There's a keyhole.",                                  // 57
    "Something opens.",                                    // 58
    "The spire is placed.",                                // 59
    "The fingers are in the five holes.",                  // 60
    "You find long-handled pincers.",                      // 61
    "The nail is cut.",                                    // 62
    "The metal capsule is placed.",                        // 63
    "The floor door is open.",                             // 64
    "The pyramid is placed.",                              // 65
    "You smear it with the chalk.",                        // 66
    "It's open.",                                          // 67
    "The sword in the stone is unable to be pulled out.",  // 68
    "The sword is inserted into the hole.",                // 69
    "There's a different-colored brick.",                  // 70
    "The dark brick is broken.",                           // 71
    "The door is open.",                                   // 72
    "The prism is placed.",                                // 73
    "",                                                    // 74
    "",                                                    // 75
    "",                                                    // 76
    "",                                                    // 77
    "",                                                    // 78
    "",                                                    // 79
    "",                                                    // 80
    "You get a trowel.",                                   // 81
    "The cracked plaster is cleared out.",                 // 82
    "Open the secret door.",                               // 83
    "There are some cracks on the plate.",                 // 84
    "The tight block needs some kind of tool to open.",    // 85
    "You get a round object with a pointed tip.",          // 86
    "The round object is installed.",                      // 87
    "Got a mysterious eye-shaped object.",                 // 88
    "The eye is installed.",                               // 89
    "You find a metal key.",                               // 90
    "It's locked.",                                        // 91
    "Open the box.",                                       // 92
    "You find a crowbar.",                                 // 93
    "There's a nail in the wall.",                         // 94
    "You pull out the nail and get it.",                   // 95
    "It's locked.",                                        // 96
    "It is open.",                                         // 97
    "You get a worn book page.",                           // 98
    "The pages stick together.",                           // 99
    "The old book page is just at the jagged tear.",       // 100
    "The page is cut out.",                                // 101
    "You get a cross-shaped button.",                      // 102
    "The cross button is installed.",                      // 103
    "You get a two-crescent-shaped object.",               // 104
    "You get an axe.",                                     // 105
    "You get a statue.",                                   // 106
    "The statue is placed.",                               // 107
    "You get a strange wheel.",                            // 108
    "It's covered with vines.",                            // 109
    "The vines are cut off with the axe.",                 // 110
    "You get a star.",                                     // 111
    "You get the door key.",                               // 112
    "It's locked.",                                        // 113
    "The door is opened.",                                 // 114
    "The sun is placed.",                                  // 115
    "The wheel is placed.",                                // 116
    "The star is placed.",                                 // 117
    "",                                                    // 118
    "",                                                    // 119
    "",                                                    // 120
    "You get a stone block.",                              // 121
    "The block is placed in the groove.",                  // 122
    "You get a semicircle object.",                        // 123
    "The semicircle is installed.",                        // 124
    "You get a wing.",                                     // 125
    "The wing is installed.",                              // 126
    "You get a key.",                                      // 127
    "It's locked.",                                        // 128
    "The cabinet is open.",                                // 129
    "You find a stone hammer.",                            // 130
    "The bolt is broken.",                                 // 131
    "You get a star plate.",                               // 132
    "The plate is installed.",                             // 133
    "You get a knob.",                                     // 134
    "You get a pick.",                                     // 135
    "Get the stone.",                                      // 136
    "It's open.",                                          // 137
    "The wheel is running; you can't touch it.",           // 138
    "The running wheel is stopped.",                       // 139
    "You get a round-headed handle.",                      // 140
    "The handle is installed.",                            // 141
    "You get a metal stick.",                              // 142
    "You get a human-shaped object.",                      // 143
    "The metal stick is installed.",                       // 144
    "The human-shaped object is placed.",                  // 145
    "You get the door key.",                               // 146
    "The knob is installed.",                              // 147
    "You get an odd scroll.",                              // 148
    "It's locked.",                                        // 149
    "The door is open.",                                   // 150
    "Successful escape!",                                  // 151
    "",                                                    // 152
    "",                                                    // 153
    "",                                                    // 154
    "",                                                    // 155
    "",                                                    // 156
    "",                                                    // 157
    "",                                                    // 158
    "",                                                    // 159
    "",                                                    // 160
    "",                                                    // 161
    "",                                                    // 162
    "",                                                    // 163
    "",                                                    // 164
    "",                                                    // 165
    "",                                                    // 166
    "",                                                    // 167
    "",                                                    // 168
    "",                                                    // 169
    "",                                                    // 170
};
}  // namespace

// The result points at a string literal, so it stays valid for the whole run and the caller has
// nothing to free. Repeated wordings keep numbers of their own: 91, 96, 113, 128 and 149 read the
// same, and rewording one leaves the others as they were. Inserting or removing an entry would
// shift the numbers after it, so that the 29 passed by the level 1 door would bring up a
// neighbouring message; a new text belongs in a blank entry instead, such as 74 or 152.
const char* Langs::text(int n) {
    // Must run before the lookup, because the array's index operator does no checking of its own.
    // 0, negative numbers and 171 stop here, while 1 and 170 pass. The caller gets an empty string
    // and not a null pointer, so the result can be used as text without a test. A blank entry such
    // as 118 gives the same empty result, which means the caller cannot tell a reserved number
    // from one outside the table.
    if (n < 1 || n > kCount) return "";
    // Numbers start at 1 and the array at 0, hence the subtraction: 29 reads index 28, "It can't
    // be used.", and 170 reads index 169, the last one. The cast to an unsigned type is sound only
    // after the test above, since 0 would otherwise become -1 and then a huge index. The result is
    // never null as long as the table has exactly kCount entries: one too many does not compile,
    // but one too few does, and leaves a null pointer at the end. Raising kCount therefore calls
    // for filling the new entries, if only with empty strings.
    return kTexts[static_cast<std::size_t>(n - 1)];
}

}  // namespace fc
