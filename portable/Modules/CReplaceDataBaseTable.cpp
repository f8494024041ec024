// The module replacement table, transcribed in build order: 19 groups with
// 159 member types, 53 input classes (396 records), 26 output classes (267
// records) and 110 parameter classes (539 records). Within a group the
// classes are listed in build order, which is also their search order: an
// item is paired through the first class of its kind that names it. An
// input record is {type, input, amount parameter, on parameter}, an output
// or parameter record {type, index}; a field left out is kNone.

#include "portable/Modules/CReplaceDataBase.h"

#include <initializer_list>

using NSVostrane::u8;

namespace
{

// The list order becomes the member order, which is the order GetReplaceCandidates hands the types
// out in. A group must be current, or the first Add throws.
void Members(CReplaceDataBase& db, std::initializer_list<u8> types)
{
    for (u8 const& type : types)
        db.Add(type);
}

// TRecord is named at each call because the nested braces give the compiler nothing to deduce it
// from. It selects the Add overload and with it the class that receives the records: the current
// input, output or parameter class.
template <class TRecord> void Records(CReplaceDataBase& db, std::initializer_list<TRecord> records)
{
    for (TRecord const& record : records)
        db.Add(record);
}

} // namespace

// The table keeps its own layout: the records of a class run on in lines.
// clang-format off
void CReplaceDataBase::AddData()
{
    // The names passed here and to the Begin calls are ignored by the code, so changing one has no
    // effect on any pairing.
    Module_Begin("Shaper Group");
    // Asking for the candidates of type 28 returns 61, 62, 28, 34, 74, 83, 82, with 28 itself
    // among them.
    Members(*this, {61, 62, 28, 34, 74, 83, 82});
    Begin_Input("Inputs");
    Records<CInput>(*this, {{61, 0}, {62, 0}, {28, 0}, {34, 0}, {74, 0}, {83, 0}, {82, 0}});
    Begin_Input("Inputs Mod");
    // The third number is the amount parameter, which comes along with a connected input: from 61
    // to 28, input 1 stays 1 and parameter 0 becomes 1. Types 83 and 82 have no record here, so a
    // connected input 1 finds no counterpart in them.
    Records<CInput>(*this, {{61, 1, 0}, {62, 1, 0}, {28, 1, 1}, {34, 1, 1}, {74, 1, 0}});
    Begin_Output("Outputs");
    Records<COutput>(*this, {{61, 0}, {74, 0}, {82, 0}, {62, 0}, {28, 0}, {34, 0}, {83, 0}});
    Begin_Param("Params");
    // Together with the amounts above the numbers cross: from 61 to 28, parameter 1 becomes 0
    // while amount parameter 0 becomes 1. Copying by number would exchange the two values.
    Records<CParam>(*this, {{61, 1}, {74, 1}, {62, 1}, {28, 0}, {34, 0}});
    Begin_Param("Bypass");
    // All seven members are listed, under different numbers: 3 of type 61 becomes 1 in 82 or 83
    // and 2 in the others. Parameter 2 of type 61 stands in no record of this group, so its entry
    // stays kNone.
    Records<CParam>(*this, {{61, 3}, {74, 2}, {82, 1}, {62, 2}, {28, 2}, {34, 2}, {83, 1}});
    Module_End();

    Module_Begin("Level Group");
    Members(*this, {43, 188, 50, 112, 157, 81, 44, 117, 71, 189, 59, 159, 128, 195});
    Begin_Input("Inputs");
    // Types 43, 188 and 50 have no input record in this group; going to one of them drops every
    // connected input, while the output still carries over.
    Records<CInput>(*this, {{112, 0}, {157, 0}, {81, 0}, {44, 0}, {117, 0}, {71, 0}, {189, 0},
                            {59, 0}, {159, 0}, {128, 0}, {195, 0}});
    Begin_Input("Inputs B");
    // A class of its own, so input 1 pairs only between 159 and 128. From 159 to 44 it is dropped,
    // although 44 has an input 1 in the next class.
    Records<CInput>(*this, {{159, 1}, {128, 1}});
    Begin_Input("Inputs Mod");
    // Type 44 has no amount here, so from 44 to 117 the input is mapped without a parameter. From
    // 195 to 117 a connected input 1 takes amount parameter 0 along to 0.
    Records<CInput>(*this, {{44, 1}, {117, 1, 0}, {195, 1, 0}});
    Begin_Output("Outputs");
    Records<COutput>(*this, {{43, 0}, {188, 0}, {50, 0}, {112, 0}, {157, 0}, {81, 0}, {44, 0},
                             {117, 0}, {71, 0}, {189, 0}, {59, 0}, {159, 0}, {128, 0}, {195, 0}});
    Begin_Param("Params");
    // Parameter 0 of type 195 is also the amount of its input 1. That pairing goes first, so this
    // class decides only when the input is not connected: from 195 to 117 parameter 0 then becomes
    // 1 instead of 0.
    Records<CParam>(*this, {{43, 0}, {50, 0}, {112, 0}, {81, 0}, {117, 1}, {59, 0}, {195, 0}});
    Begin_Param("Params Range");
    // Type 188 takes part in the parameter classes only here: from 43 to 188, parameter 1 becomes
    // 2 and parameter 0 is dropped.
    Records<CParam>(*this, {{43, 1}, {188, 2}, {50, 2}, {112, 1}, {157, 1}, {81, 1}});
    Begin_Param("Params Atk");
    // With the next class this shifts both numbers by one: from 71 to 189, parameter 0 becomes 1
    // and 1 becomes 2.
    Records<CParam>(*this, {{71, 0}, {189, 1}});
    Begin_Param("Params Dcy");
    Records<CParam>(*this, {{71, 1}, {189, 2}});
    Module_End();

    Module_Begin("MIDI Group Send");
    Members(*this, {141, 142, 143, 57});
    Begin_Input("Inputs");
    Records<CInput>(*this, {{141, 0}, {142, 0}, {143, 0}, {57, 0}});
    Begin_Input("Inputs Ctrl");
    // From 141 to 143 input 1 becomes 2; input 1 of type 143 itself is in no record. Type 57 is
    // not listed, so the input is dropped there.
    Records<CInput>(*this, {{141, 1}, {142, 1}, {143, 2}});
    Begin_Output("Outputs");
    // Type 143 has no output record, so output connections do not carry over to or from it.
    Records<COutput>(*this, {{141, 0}, {142, 0}, {57, 0}});
    Begin_Param("Params Chan");
    Records<CParam>(*this, {{141, 2}, {142, 1}, {143, 2}, {57, 2}});
    Begin_Param("Params Ctrl");
    Records<CParam>(*this, {{141, 0}, {142, 0}, {143, 1}, {57, 0}});
    Begin_Param("Params Value");
    // Over the three parameter classes, 141 to 143 maps 0 to 1, 1 to 0 and 2 to 2. Type 142 is
    // missing here, so from 141 to 142 parameter 1 is dropped, though 142 has a parameter 1 in the
    // first class.
    Records<CParam>(*this, {{141, 1}, {143, 0}, {57, 1}});
    Module_End();

    Module_Begin("MIDI Group Recv");
    Members(*this, {147, 148});
    Begin_Output("Outputs");
    // Both types use the same numbers throughout this group, so each listed output and parameter
    // maps to itself.
    Records<COutput>(*this, {{147, 0}, {148, 0}});
    Begin_Output("Outputs Ctrl");
    Records<COutput>(*this, {{147, 1}, {148, 1}});
    Begin_Param("Params Chan");
    Records<CParam>(*this, {{147, 1}, {148, 1}});
    Begin_Param("Params Ctrl");
    Records<CParam>(*this, {{147, 0}, {148, 0}});
    Module_End();

    Module_Begin("Note Group");
    Members(*this, {75, 152, 22, 72, 158, 160, 198});
    Begin_Input("In");
    Records<CInput>(*this, {{75, 0}, {152, 0}, {22, 0}, {72, 0}, {158, 0}, {160, 0}, {198, 0}});
    Begin_Output("Out");
    // Type 198 is the exception with output 1: from 75 to 198 output 0 becomes 1, and output 0 of
    // type 198 has no counterpart in the group.
    Records<COutput>(*this, {{75, 0}, {152, 0}, {22, 0}, {72, 0}, {158, 0}, {160, 0}, {198, 1}});
    Begin_Param("Range");
    // Types 158, 160 and 198 are in no parameter class, so a replacement that involves one of them
    // carries no parameter over.
    Records<CParam>(*this, {{75, 0}, {152, 0}, {22, 0}, {72, 0}});
    Module_End();

    Module_Begin("Osc Group");
    Members(*this, {97, 7, 9, 96, 183, 163, 8, 164, 106, 31, 29, 196, 58, 13, 180, 27});
    Begin_Output("Main");
    // Type 27 is the one member without a record here; it takes part through its inputs and
    // parameters only. The records need not follow the member order, since each type has a single
    // one.
    Records<COutput>(*this, {{97, 0}, {7, 0}, {9, 0}, {96, 0}, {183, 0}, {163, 0}, {8, 0}, {164, 0},
                             {31, 0}, {13, 0}, {196, 0}, {58, 0}, {29, 0}, {106, 0}, {180, 0}});
    Begin_Input("Sync");
    // The input classes are best read across. From 7 to 9, inputs 0, 1, 2 and 3 become 3, 0, 1 and
    // 2, and input 4 is dropped because 9 is not in the class that holds it.
    Records<CInput>(*this, {{7, 2}, {9, 1}, {183, 1}, {163, 2}, {8, 2}, {164, 2}});
    Begin_Input("Pitch Fixed");
    Records<CInput>(*this, {{97, 0}, {7, 0}, {9, 3}, {96, 0}, {183, 3}, {163, 0}, {8, 0}, {164, 0},
                            {13, 1}, {196, 0}, {58, 2}, {106, 0}, {27, 0}});
    Begin_Input("Pitch Variable");
    // The amount numbers differ as well: from 7 to 9, input 1 becomes 0 and takes parameter 3
    // along to 7. The previous class has no amounts, so its inputs bring no parameter with them.
    Records<CInput>(*this, {{97, 1, 3}, {7, 1, 3}, {9, 0, 7}, {183, 0, 6}, {163, 1, 3}, {8, 1, 3},
                            {164, 1, 3}, {13, 2, 3}, {196, 1, 4}, {106, 1, 3}, {27, 1, 4}});
    Begin_Input("PW & Shape");
    Records<CInput>(*this, {{7, 4, 7}, {163, 4, 8}, {8, 4, 7}, {164, 3, 6}});
    Begin_Input("FM & Phase");
    // From 7 to 164 this class and the one before it cross: input 3 becomes 4 with parameter 5 to
    // 12, and input 4 becomes 3 with parameter 7 to 6.
    Records<CInput>(*this, {{7, 3, 5}, {9, 2, 4}, {183, 2, 4}, {163, 3, 5}, {8, 3, 5},
                            {164, 4, 12}});
    Begin_Input("Trig");
    // From 196 to 58, input 2 becomes 0, while input 0 becomes 2 through the fixed pitch class.
    Records<CInput>(*this, {{196, 2}, {58, 0}});
    Begin_Param("Coarse");
    // Number 0 for each type listed, but not for each member: parameter 0 of type 31 belongs to a
    // later class, so from 7 to 31 parameter 0 is dropped and 6 becomes 0.
    Records<CParam>(*this, {{97, 0}, {7, 0}, {9, 0}, {96, 0}, {183, 0}, {163, 0}, {8, 0}, {164, 0},
                            {13, 0}, {196, 0}, {106, 0}, {27, 0}});
    Begin_Param("TuneMode");
    // From 97 to 196, parameter 6 becomes 2 here, and 2 becomes 3 in the KBT class. A change to
    // one of these numbers has to be checked against the type's other classes.
    Records<CParam>(*this, {{97, 6}, {7, 4}, {9, 3}, {96, 3}, {183, 3}, {163, 4}, {8, 4}, {164, 4},
                            {13, 4}, {196, 2}, {106, 4}});
    Begin_Param("Fine");
    Records<CParam>(*this, {{97, 1}, {7, 1}, {9, 1}, {96, 1}, {183, 1}, {163, 1}, {8, 1}, {164, 1},
                            {13, 1}, {196, 1}, {106, 1}, {27, 1}});
    Begin_Param("Wave");
    // From 97 to 163, 4 becomes 9. Type 9 is not listed, so its parameter 4, an amount in an input
    // class, is not mistaken for this one.
    Records<CParam>(*this, {{97, 4}, {7, 8}, {163, 9}});
    Begin_Param("FM Type");
    Records<CParam>(*this, {{7, 10}, {163, 6}, {8, 9}});
    Begin_Param("KBT");
    Records<CParam>(*this, {{97, 2}, {7, 2}, {9, 2}, {96, 2}, {183, 2}, {163, 2}, {8, 2}, {164, 2},
                            {13, 2}, {196, 3}, {106, 2}, {27, 2}});
    Begin_Param("PW & Shape");
    // Separate from the amount of the input class of the same name: for type 7 this is parameter
    // 6, the amount is 7.
    Records<CParam>(*this, {{7, 6}, {163, 7}, {8, 6}, {164, 11}, {31, 0}});
    Begin_Param("Mute");
    // This is the only parameter class that holds type 29, so from 97 to 29 parameter 5 becomes 2
    // and nothing else carries over.
    Records<CParam>(*this, {{97, 5}, {7, 9}, {9, 5}, {96, 4}, {183, 5}, {163, 10}, {8, 8},
                            {164, 10}, {31, 1}, {13, 7}, {196, 8}, {106, 7}, {29, 2}});
    Module_End();

    Module_Begin("Keyboard Group");
    Members(*this, {1, 199});
    Begin_Output("Pitch");
    // One class for each output, so output 2 pairs with output 2 even when 0 and 1 are not
    // connected. In a shared class it could take the place of another.
    Records<COutput>(*this, {{1, 0}, {199, 0}});
    Begin_Output("Gate");
    Records<COutput>(*this, {{1, 1}, {199, 1}});
    Begin_Output("Vel");
    Records<COutput>(*this, {{1, 2}, {199, 2}});
    Module_End();

    Module_Begin("Input Group");
    Members(*this, {170, 171, 127});
    Begin_Output("Main");
    // Here the outputs of a type share one class and may stand in for each other. With all four
    // outputs of 171 connected, 170 and 127 have records for only two of them.
    Records<COutput>(*this, {{170, 0}, {170, 1}, {171, 0}, {171, 1}, {171, 2}, {171, 3}, {127, 0},
                             {127, 1}});
    Begin_Param("Mute");
    // The numbers agree for all three types in this class and the next. Parameter 0 is in no
    // record of the group, so it is not carried over.
    Records<CParam>(*this, {{170, 1}, {171, 1}, {127, 1}});
    Begin_Param("Pad");
    Records<CParam>(*this, {{170, 2}, {171, 2}, {127, 2}});
    Module_End();

    Module_Begin("Output Group");
    Members(*this, {4, 3});
    Begin_Input("Inputs");
    // Connected inputs are taken in ascending order, each getting the first unused one of the new
    // type. From 3 to 4 with only 2 and 3 connected they become 0 and 1; with all four connected,
    // 0 and 1 keep their numbers and 2 and 3 are dropped.
    Records<CInput>(*this, {{4, 0}, {4, 1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}});
    Begin_Param("Mute");
    Records<CParam>(*this, {{4, 1}, {3, 1}});
    Begin_Param("Pad");
    Records<CParam>(*this, {{4, 2}, {3, 2}});
    Module_End();

    Module_Begin("Env Group");
    Members(*this, {20, 41, 55, 84, 46, 119, 52, 169, 23});
    Begin_Input("Amp Inputs");
    // The first three input classes reorder the common inputs: from 20 to 23, input 2 becomes 6, 0
    // becomes 5 and 1 becomes 0.
    Records<CInput>(*this, {{119, 1}, {52, 2}, {20, 2}, {84, 2}, {55, 1}, {41, 1}, {23, 6},
                            {169, 5}, {46, 1}});
    Begin_Input("VCA Inputs");
    Records<CInput>(*this, {{119, 2}, {52, 1}, {20, 0}, {84, 1}, {55, 2}, {41, 2}, {23, 5},
                            {169, 4}, {46, 2}});
    Begin_Input("Trig & Gate Inputs");
    Records<CInput>(*this, {{119, 0}, {52, 0}, {20, 1}, {84, 0}, {55, 0}, {41, 0}, {23, 0},
                            {169, 0}, {46, 0}});
    Begin_Input("Attack Mod Inputs");
    // No amount is given in this class or the next; the amounts of 169 and 23 have parameter
    // classes of their own at the end of the group and so carry over whether or not the input is
    // connected.
    Records<CInput>(*this, {{169, 1}, {23, 1}});
    Begin_Input("Decay Mod Inputs");
    // From 169 to 23 input 3 becomes 2. Input 2 of type 169 is in no record and is dropped.
    Records<CInput>(*this, {{169, 3}, {23, 2}});
    Begin_Output("EnvOut");
    Records<COutput>(*this, {{119, 0}, {52, 0}, {20, 0}, {84, 0}, {55, 0}, {41, 0}, {23, 0},
                             {169, 0}, {46, 0}});
    Begin_Output("VCAOut");
    Records<COutput>(*this, {{119, 1}, {52, 1}, {20, 1}, {84, 1}, {55, 1}, {41, 1}, {23, 1},
                             {169, 1}, {46, 1}});
    Begin_Param("Attack");
    // From 20 to 23 this class and the next three move parameters 1, 2, 3 and 4 down to 0, 1, 2
    // and 3. Types 55 and 41 are missing here and join only with parameters 0 and 1.
    Records<CParam>(*this, {{119, 2}, {52, 4}, {20, 1}, {84, 1}, {23, 0}, {46, 1}, {169, 0}});
    Begin_Param("Decay");
    Records<CParam>(*this, {{119, 3}, {52, 5}, {20, 2}, {84, 3}, {55, 0}, {41, 0}, {23, 1}, {46, 4},
                            {169, 2}});
    Begin_Param("Sustain");
    Records<CParam>(*this, {{119, 6}, {52, 1}, {20, 3}, {23, 2}});
    Begin_Param("Release");
    Records<CParam>(*this, {{119, 7}, {52, 7}, {20, 4}, {23, 3}});
    Begin_Param("Shape");
    // Type 23 is in neither this class nor the next, so from 20 to 23 parameters 0 and 7 are
    // dropped.
    Records<CParam>(*this, {{119, 1}, {52, 12}, {20, 0}, {84, 0}, {46, 0}});
    Begin_Param("Reset");
    Records<CParam>(*this, {{119, 10}, {52, 8}, {20, 7}, {84, 2}, {46, 3}});
    Begin_Param("Type");
    // All nine members are listed; from 20 to 23 parameter 5 becomes 8, and from 20 to 41 it
    // becomes 1.
    Records<CParam>(*this, {{119, 9}, {52, 10}, {20, 5}, {84, 5}, {55, 1}, {41, 1}, {23, 8},
                            {46, 5}, {169, 6}});
    Begin_Param("KBG");
    Records<CParam>(*this, {{119, 0}, {52, 11}, {20, 6}, {84, 6}, {23, 9}, {46, 6}, {169, 7}});
    Begin_Param("AttackModAmount");
    // From 169 to 23 parameter 3 becomes 4 here, while 5 stays 5 in the next class.
    Records<CParam>(*this, {{23, 4}, {169, 3}});
    Begin_Param("DecayModAmount");
    Records<CParam>(*this, {{23, 5}, {169, 5}});
    Module_End();

    Module_Begin("Delay Group");
    Members(*this, {172, 173, 174, 175, 181, 179, 178, 176, 177, 182});
    Begin_Param("Time");
    // The parameter classes come first in this group, which changes nothing, as each kind has its
    // own current class. Several records for one type are used up in turn: from 182 to 174,
    // parameter 0 stays 0 and 1 becomes 2.
    Records<CParam>(*this, {{172, 0}, {173, 0}, {174, 0}, {174, 2}, {175, 0}, {175, 2}, {175, 4},
                            {175, 6}, {181, 0}, {178, 0}, {176, 0}, {177, 0}, {182, 0}, {182, 1}});
    Begin_Param("Feedback");
    Records<CParam>(*this, {{176, 1}, {177, 1}, {182, 2}, {182, 3}});
    Begin_Param("Damp");
    // From 177 to 182 only one of parameters 2 and 8 can be placed: 2 comes first and becomes 7,
    // and 8 finds nothing left.
    Records<CParam>(*this, {{176, 2}, {177, 2}, {177, 8}, {182, 7}});
    Begin_Param("Dry/Wet");
    Records<CParam>(*this, {{176, 3}, {177, 3}, {182, 8}});
    Begin_Input("Inputs");
    Records<CInput>(*this, {{172, 0}, {173, 0}, {174, 0}, {175, 0}, {181, 0}, {179, 0}, {178, 0},
                            {176, 0}, {177, 0}, {182, 0}});
    Begin_Input("Delay Time Mod Inputs");
    // Each input has an amount of its own. From 174 to 175 with only input 2 connected, it becomes
    // input 1 and parameter 3 goes along to 1; with both connected, 1 and 2 keep their numbers and
    // so do their amounts.
    Records<CInput>(*this, {{173, 1, 1}, {174, 1, 1}, {174, 2, 3}, {175, 1, 1}, {175, 2, 3},
                            {175, 3, 5}, {175, 4, 7}});
    Begin_Input("ClockInputs");
    Records<CInput>(*this, {{179, 1}, {178, 1}});
    Begin_Output("Outputs");
    // Type 175 is listed with outputs 1 to 4, not 0, so a connected output 0 of it finds no
    // counterpart.
    Records<COutput>(*this, {{172, 0}, {173, 0}, {174, 0}, {174, 1}, {175, 1}, {175, 2}, {175, 3},
                             {175, 4}, {181, 0}, {181, 1}, {181, 2}, {181, 3}, {181, 4}, {181, 5},
                             {181, 6}, {181, 7}, {179, 0}, {179, 1}, {179, 2}, {179, 3}, {179, 4},
                             {179, 5}, {179, 6}, {179, 7}, {178, 0}, {176, 0}, {177, 0}, {182, 0},
                             {182, 1}});
    Module_End();

    Module_Begin("Switch Group");
    Members(*this, {36, 76, 187, 100, 79, 15, 186, 90, 88, 78, 105, 17, 85, 124, 21, 60, 53, 139});
    Begin_Input("Inputs Ctrl");
    // Apart from the class below, so that a control input is not taken for one of the signal
    // inputs: from 124 to 105 input 8 becomes 2, whatever else is connected.
    Records<CInput>(*this, {{105, 2}, {17, 1}, {85, 1}, {124, 8}, {21, 1}, {60, 8}, {53, 1},
                            {139, 1}});
    Begin_Input("Inputs");
    // From 124 to 105 with inputs 3, 5 and 8 connected, 3 becomes 0 and 5 becomes 1 here, and 8
    // goes through the class above. A third signal input would be dropped.
    Records<CInput>(*this, {{36, 0}, {76, 0}, {187, 0}, {187, 1}, {100, 0}, {100, 1}, {79, 0},
                            {79, 1}, {79, 2}, {79, 3}, {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4},
                            {15, 5}, {15, 6}, {15, 7}, {186, 0}, {90, 0}, {88, 0}, {78, 0},
                            {105, 0}, {105, 1}, {17, 0}, {85, 0}, {124, 0}, {124, 1}, {124, 2},
                            {124, 3}, {124, 4}, {124, 5}, {124, 6}, {124, 7}, {21, 0}, {60, 0},
                            {60, 1}, {60, 2}, {60, 3}, {60, 4}, {60, 5}, {60, 6}, {60, 7}, {53, 0},
                            {139, 0}});
    Begin_Output("Outputs Ctrl");
    // The number lies behind the type's other outputs, so it varies: from 15 to 78 output 1
    // becomes 8. The types of the control input class are absent, since their outputs are all in
    // the next class.
    Records<COutput>(*this, {{36, 1}, {76, 1}, {187, 1}, {100, 1}, {79, 1}, {15, 1}, {186, 2},
                             {90, 2}, {88, 4}, {78, 8}});
    Begin_Output("Outputs");
    // Record order counts where a type has several records: 186 and 90 list output 1 ahead of 0,
    // so 1 is the first to be taken.
    Records<COutput>(*this, {{36, 0}, {76, 0}, {187, 0}, {100, 0}, {79, 0}, {15, 0}, {186, 1},
                             {186, 0}, {90, 1}, {90, 0}, {88, 0}, {88, 1}, {88, 2}, {88, 3},
                             {78, 0}, {78, 1}, {78, 2}, {78, 3}, {78, 4}, {78, 5}, {78, 6}, {78, 7},
                             {105, 0}, {17, 0}, {17, 1}, {85, 0}, {124, 0}, {21, 0}, {21, 1},
                             {21, 2}, {21, 3}, {21, 4}, {21, 5}, {21, 6}, {21, 7}, {60, 0}, {53, 0},
                             {139, 0}});
    Begin_Param("Select");
    Records<CParam>(*this, {{76, 0}, {100, 0}, {79, 0}, {15, 0}, {90, 0}, {88, 0}, {78, 0}});
    Begin_Param("Ctrl");
    // Type 85 has two records, so from 105 to 85 parameter 0 takes the first, 0, and parameter 1
    // of 85 gets no value from the old module.
    Records<CParam>(*this, {{105, 0}, {17, 0}, {85, 0}, {85, 1}});
    Module_End();

    Module_Begin("Mix Group");
    Members(*this, {184, 185, 194, 66, 193, 19, 123, 140, 116, 40, 161, 48, 47, 18, 113, 114});
    Begin_Input("Inputs Chain");
    // From 19 to 40 input 4 becomes 8. In one class with the inputs below it could instead take
    // input 4 of type 40, which is an ordinary one.
    Records<CInput>(*this, {{184, 1}, {185, 2}, {185, 3}, {66, 2}, {194, 2}, {19, 4}, {123, 4},
                            {140, 8}, {140, 9}, {40, 8}, {161, 8}});
    Begin_Input("Inputs");
    // The fourth number is the on parameter. From 123 to 161 with only input 2 connected, it
    // becomes input 0, amount 2 becomes 0 and on 6 becomes 8. Types 185 and 140 share one amount
    // and one on between two inputs, so from 123 to 140 with 0 and 1 connected, parameters 0 and 1
    // both become 0, and 4 and 5 both become 4. Types such as 40 have no on, so that parameter is
    // dropped.
    Records<CInput>(*this, {{184, 0, 0, 1}, {185, 0, 0, 1}, {185, 1, 0, 1}, {66, 0, 1}, {66, 1, 3},
                            {194, 0, 0}, {194, 1, 2}, {19, 0, 0}, {19, 1, 1}, {19, 2, 2},
                            {19, 3, 3}, {123, 0, 0, 4}, {123, 1, 1, 5}, {123, 2, 2, 6},
                            {123, 3, 3, 7}, {193, 0}, {193, 1}, {193, 2}, {193, 3}, {140, 0, 0, 4},
                            {140, 1, 0, 4}, {140, 2, 1, 5}, {140, 3, 1, 5}, {140, 4, 2, 6},
                            {140, 5, 2, 6}, {140, 6, 3, 7}, {140, 7, 3, 7}, {116, 0}, {116, 1},
                            {116, 2}, {116, 3}, {116, 4}, {116, 5}, {116, 6}, {116, 7}, {40, 0, 0},
                            {40, 1, 1}, {40, 2, 2}, {40, 3, 3}, {40, 4, 4}, {40, 5, 5}, {40, 6, 6},
                            {40, 7, 7}, {161, 0, 0, 8}, {161, 1, 1, 9}, {161, 2, 2, 10},
                            {161, 3, 3, 11}, {161, 4, 4, 12}, {161, 5, 5, 13}, {161, 6, 6, 14},
                            {161, 7, 7, 15}, {48, 0, 0}, {48, 1, 1}, {48, 2, 2}, {48, 3, 3},
                            {48, 4, 4}, {48, 5, 5}, {47, 0}, {18, 0}, {18, 1}, {113, 0}, {114, 0},
                            {114, 1}});
    Begin_Output("Outputs");
    Records<COutput>(*this, {{184, 0}, {185, 0}, {185, 1}, {66, 0}, {194, 0}, {19, 0}, {123, 0},
                             {193, 0}, {140, 0}, {140, 1}, {116, 0}, {40, 0}, {161, 0}, {48, 0},
                             {48, 1}, {47, 0}, {47, 1}, {18, 0}, {113, 0}, {113, 1}, {114, 0}});
    Begin_Param("Linear");
    // The number depends on how many inputs have their own amount and on: 123 has it at 9, 40 at 8
    // and 161 at 16.
    Records<CParam>(*this, {{184, 2}, {185, 2}, {194, 4}, {66, 4}, {19, 4}, {123, 9}, {40, 8},
                            {161, 16}, {47, 2}, {18, 2}});
    Begin_Param("Padding");
    Records<CParam>(*this, {{116, 0}, {40, 9}, {161, 17}});
    Begin_Input("ModInput");
    // Without amounts; the parameters come from the two classes below instead. From 47 to 114
    // input 1 becomes 2.
    Records<CInput>(*this, {{47, 1}, {113, 1}, {114, 2}, {18, 2}});
    Begin_Param("ModAmount");
    // With the next class the numbers cross between some types: from 47 to 113 parameter 0 becomes
    // 1 and 1 becomes 0, while from 47 to 18 both stay.
    Records<CParam>(*this, {{47, 0}, {113, 1}, {114, 1}, {18, 0}});
    Begin_Param("Fade");
    Records<CParam>(*this, {{47, 1}, {113, 0}, {114, 0}, {18, 1}});
    Module_End();

    Module_Begin("Filter Group");
    Members(*this, {87, 134, 51, 92, 49, 54, 102, 162, 125, 45, 108, 103, 32, 33});
    Begin_Output("Audio Out");
    Records<COutput>(*this, {{87, 0}, {134, 0}, {51, 0}, {92, 0}, {49, 0}, {54, 0}, {125, 0},
                             {45, 0}, {108, 0}, {102, 0}, {162, 0}, {32, 0}, {33, 0}, {103, 0}});
    Begin_Input("Audio In");
    // Type 108 is the exception with input 1: from 87 to 108 input 0 becomes 1.
    Records<CInput>(*this, {{87, 0}, {134, 0}, {51, 0}, {92, 0}, {49, 0}, {54, 0}, {125, 0},
                            {45, 0}, {108, 1}, {102, 0}, {162, 0}, {32, 0}, {33, 0}, {103, 0}});
    Begin_Input("Pitch Mod Fix");
    Records<CInput>(*this, {{51, 2}, {92, 2}, {49, 2}, {102, 4}, {162, 1}});
    Begin_Input("Pitch Mod");
    // From 51 to 162 input 1 becomes 2 here and 2 becomes 1 in the class above. From 51 to 102
    // input 1 stays, but its amount goes from parameter 1 to 0.
    Records<CInput>(*this, {{87, 1, 1}, {134, 1, 1}, {51, 1, 1}, {92, 1, 1}, {49, 1, 1},
                            {125, 1, 0}, {45, 2, 7}, {102, 1, 0}, {162, 2, 1}});
    Begin_Input("Feedback Mod");
    Records<CInput>(*this, {{102, 3, 8}, {162, 3, 4}});
    Begin_Param("Cutoff");
    // From 51 to 102 parameter 0 becomes 1, the reverse of the amount of the input class above.
    Records<CParam>(*this, {{87, 0}, {134, 0}, {51, 0}, {92, 0}, {49, 0}, {54, 0}, {125, 1},
                            {45, 6}, {102, 1}, {162, 0}, {33, 2}, {103, 0}});
    Begin_Param("Bypass");
    // All fourteen members are listed, so this parameter carries over between any two of them, as
    // from 87 to 45, where 3 becomes 9.
    Records<CParam>(*this, {{87, 3}, {134, 3}, {51, 6}, {92, 5}, {49, 6}, {54, 3}, {125, 2},
                            {45, 9}, {108, 9}, {102, 6}, {162, 7}, {32, 3}, {33, 5}, {103, 3}});
    Begin_Param("Res");
    Records<CParam>(*this, {{51, 4}, {92, 3}, {49, 4}, {45, 8}, {54, 1}});
    Begin_Param("KBT");
    // Type 102 has this at 10 and the others at 2; parameter 2 of type 102 is in no record.
    Records<CParam>(*this, {{87, 2}, {134, 2}, {51, 2}, {92, 2}, {49, 2}, {102, 10}, {162, 2}});
    Begin_Param("InLvl");
    Records<CParam>(*this, {{102, 7}, {162, 6}, {33, 4}, {32, 2}, {103, 4}});
    Begin_Param("Feedback");
    Records<CParam>(*this, {{102, 3}, {162, 3}});
    Begin_Param("FeedbackAmount");
    // The same two parameters are the amounts of the feedback input above. When that input is
    // connected the pair is already entered, and otherwise this class supplies it; 8 becomes 4
    // from 102 to 162 either way.
    Records<CParam>(*this, {{102, 8}, {162, 4}});
    Begin_Param("Variant");
    Records<CParam>(*this, {{102, 9}, {162, 5}});
    Begin_Param("Lo Gain");
    // With bypass, input level and the two classes below, 32 to 33 moves parameters 1 to 5 up by
    // two, to 3 to 7. Parameter 0 of type 32 has no record.
    Records<CParam>(*this, {{32, 1}, {33, 3}});
    Begin_Param("Lo Freq");
    Records<CParam>(*this, {{32, 5}, {33, 7}});
    Begin_Param("Hi Freq");
    Records<CParam>(*this, {{32, 4}, {33, 6}});
    Module_End();

    Module_Begin("Effect Group");
    Members(*this, {94, 118, 89, 98, 12, 150, 192, 167, 63});
    Begin_Input("Inputs");
    // Types 12 and 150 have two inputs, the others one: from 12 to 94 with both connected, input 0
    // stays 0 and input 1 is dropped.
    Records<CInput>(*this, {{94, 0}, {118, 0}, {89, 0}, {98, 0}, {12, 0}, {12, 1}, {150, 0},
                            {150, 1}, {192, 0}, {167, 0}, {63, 0}});
    Begin_Input("Modulation");
    // From 118 to 63 input 1 stays 1 and amount parameter 2 becomes 1.
    Records<CInput>(*this, {{63, 1, 1}, {167, 1, 2}, {98, 1, 1}, {118, 1, 2}});
    Begin_Output("Outputs");
    Records<COutput>(*this, {{94, 0}, {94, 1}, {118, 0}, {89, 0}, {98, 0}, {98, 1}, {12, 0},
                             {12, 1}, {150, 1}, {150, 0}, {192, 0}, {167, 0}, {63, 0}});
    Begin_Param("Bypass");
    Records<CParam>(*this, {{94, 2}, {118, 3}, {89, 3}, {12, 3}, {150, 6}, {192, 3}, {167, 4},
                            {63, 3}, {98, 3}});
    Begin_Param("Rate");
    Records<CParam>(*this, {{89, 0}, {192, 1}});
    Begin_Param("Depth");
    // A class with a single type pairs nothing: parameter 1 of type 89 is dropped whichever other
    // type of the group replaces it.
    Records<CParam>(*this, {{89, 1}});
    Module_End();

    Module_Begin("LFO Group");
    // Type 68 is a candidate for the others but has no record below, so a replacement with it
    // succeeds in finding the group and still carries nothing over.
    Members(*this, {26, 190, 24, 25, 68});
    Begin_Input("Pitch Fixed");
    Records<CInput>(*this, {{26, 0}, {190, 0}, {25, 0}, {24, 0}});
    Begin_Input("Reset");
    Records<CInput>(*this, {{190, 2}, {25, 2}});
    Begin_Input("Pitch");
    // Type 24 is missing, so an input 1 connected on 26 is dropped when 24 takes its place.
    Records<CInput>(*this, {{26, 1, 3}, {190, 1, 1}, {25, 1, 3}});
    Begin_Output("Outputs");
    Records<COutput>(*this, {{26, 0}, {190, 0}, {25, 0}, {24, 0}});
    Begin_Output("SyncOut");
    Records<COutput>(*this, {{190, 1}, {25, 1}});
    Begin_Param("Params Freq");
    Records<CParam>(*this, {{26, 0}, {190, 0}, {25, 0}, {24, 0}});
    Begin_Param("Params Range");
    // Read across the classes, 26 to 190 maps parameters 0, 1, 2, 5, 6 and 7 to 0, 5, 3, 7, 8 and
    // 2, and amount 3 to 1. Parameter 4 of type 26 is in no record.
    Records<CParam>(*this, {{26, 7}, {190, 2}, {25, 1}, {24, 3}});
    Begin_Param("Params Mono");
    Records<CParam>(*this, {{26, 1}, {190, 5}, {25, 9}, {24, 1}});
    Begin_Param("Params KBT");
    Records<CParam>(*this, {{26, 2}, {190, 3}, {25, 2}});
    Begin_Param("Params Mute");
    Records<CParam>(*this, {{26, 5}, {190, 7}, {25, 4}, {24, 4}});
    Begin_Param("LevelShift");
    Records<CParam>(*this, {{26, 6}, {190, 8}, {25, 10}, {24, 2}});
    Module_End();

    Module_Begin("RND Group");
    Members(*this, {200, 202, 204, 206, 205, 208});
    Begin_Input("Pitch Fixed");
    Records<CInput>(*this, {{200, 0}, {202, 0}});
    Begin_Input("Pitch");
    Records<CInput>(*this, {{202, 1, 3}});
    Begin_Input("Clk");
    // The group has two halves: 200 and 202 share the pitch class, the other four the clock, reset
    // and seed classes. Between the halves no input carries over, only the output and some
    // parameters.
    Records<CInput>(*this, {{204, 0}, {205, 0}, {206, 0}, {208, 0}});
    Begin_Input("Reset");
    Records<CInput>(*this, {{204, 1}, {205, 1}, {206, 1}, {208, 1}});
    Begin_Input("SeedInput");
    // Type 208 has two records: to 204 with inputs 2 and 3 connected, 2 stays and 3 is dropped;
    // with only 3 connected it becomes 2.
    Records<CInput>(*this, {{204, 2}, {205, 2}, {206, 2}, {208, 2}, {208, 3}});
    Begin_Input("Step");
    // From 206 to 208 input 3 becomes 4, not 3, which is in the seed class for 208. The amount is
    // parameter 4 in both.
    Records<CInput>(*this, {{206, 3, 4}, {208, 4, 4}});
    Begin_Output("MainOut");
    Records<COutput>(*this, {{200, 0}, {202, 0}, {204, 0}, {205, 0}, {206, 0}, {208, 0}});
    Begin_Param("Smooth");
    Records<CParam>(*this, {{200, 5}, {202, 8}});
    Begin_Param("Step");
    // From 200 to 202 the parameter classes map 0 to 6 onto 0, 1, 6, 7, 5, 8 and 4, so each
    // parameter of 200 listed here finds a place.
    Records<CParam>(*this, {{200, 6}, {202, 4}, {204, 0}, {206, 0}, {208, 2}});
    Begin_Param("Prob");
    // Only 205 is listed, which keeps its parameter 0 from landing on parameter 0 of 204 or 206, a
    // member of the step class.
    Records<CParam>(*this, {{205, 0}});
    Begin_Param("LevShift");
    Records<CParam>(*this, {{200, 2}, {202, 6}, {204, 3}, {206, 1}, {208, 5}});
    Begin_Param("Mono");
    // From 204 to 206 parameter 1 becomes 3 here and 3 becomes 1 in the class above, so the two
    // change places.
    Records<CParam>(*this, {{200, 1}, {202, 1}, {204, 1}, {205, 3}, {206, 3}});
    Begin_Param("Active");
    Records<CParam>(*this, {{200, 4}, {202, 5}, {204, 4}, {205, 2}, {206, 2}, {208, 6}});
    Begin_Param("Rate");
    Records<CParam>(*this, {{200, 0}, {202, 0}});
    Begin_Param("Range");
    Records<CParam>(*this, {{200, 3}, {202, 7}});
    Module_End();

    Module_Begin("Sequencer Group");
    Members(*this, {144, 145, 146, 121, 154});
    Begin_Input("Clock Inputs");
    // The four main types use the same numbers for their inputs, 0 to 5, with one class for each.
    // Type 154 joins only the two chain classes, so inputs 0 to 3 are dropped when it takes over.
    Records<CInput>(*this, {{144, 0}, {145, 0}, {146, 0}, {121, 0}});
    Begin_Input("Rst Inputs");
    Records<CInput>(*this, {{144, 1}, {145, 1}, {146, 1}, {121, 1}});
    Begin_Input("Loop Inputs");
    Records<CInput>(*this, {{144, 2}, {145, 2}, {146, 2}, {121, 2}});
    Begin_Input("Park Inputs");
    Records<CInput>(*this, {{144, 3}, {145, 3}, {146, 3}, {121, 3}});
    Begin_Input("Chain1 Inputs");
    // From 144 to 154 input 4 becomes 1, and 5 becomes 2 in the next class. Outputs 1 and 2
    // likewise become 0 and 1, and output 0 is dropped.
    Records<CInput>(*this, {{144, 4}, {145, 4}, {146, 4}, {121, 4}, {154, 1}});
    Begin_Input("Chain2 Inputs");
    Records<CInput>(*this, {{144, 5}, {145, 5}, {146, 5}, {121, 5}, {154, 2}});
    Begin_Output("Link Outputs");
    Records<COutput>(*this, {{144, 0}, {145, 0}, {146, 0}, {121, 0}});
    Begin_Output("Chain1 Outputs");
    Records<COutput>(*this, {{144, 1}, {145, 1}, {146, 1}, {121, 1}, {154, 0}});
    Begin_Output("Chain2 Outputs");
    Records<COutput>(*this, {{144, 2}, {145, 2}, {146, 2}, {121, 2}, {154, 1}});
    Begin_Param("Loop");
    Records<CParam>(*this, {{144, 32}, {145, 32}, {146, 32}, {121, 32}});
    Begin_Param("Length");
    Records<CParam>(*this, {{144, 33}, {145, 33}, {146, 33}, {121, 33}});
    Begin_Param("Polarity");
    // Types 144 and 121 are left out. Parameter 34 of type 121 is in the gate class instead, so
    // from 145 to 121 parameter 34 is dropped and 35 becomes 34.
    Records<CParam>(*this, {{145, 34}, {146, 34}, {154, 33}});
    Begin_Param("Value 1");
    // In this run of classes Value n is parameter n - 1 in all five types: Value 10 is parameter
    // 9. Each step has its own class, so a step keeps its place in the sequence.
    Records<CParam>(*this, {{144, 0}, {145, 0}, {146, 0}, {121, 0}, {154, 0}});
    Begin_Param("Value 2");
    Records<CParam>(*this, {{144, 1}, {145, 1}, {146, 1}, {121, 1}, {154, 1}});
    Begin_Param("Value 3");
    Records<CParam>(*this, {{144, 2}, {145, 2}, {146, 2}, {121, 2}, {154, 2}});
    Begin_Param("Value 4");
    Records<CParam>(*this, {{144, 3}, {145, 3}, {146, 3}, {121, 3}, {154, 3}});
    Begin_Param("Value 5");
    Records<CParam>(*this, {{144, 4}, {145, 4}, {146, 4}, {121, 4}, {154, 4}});
    Begin_Param("Value 6");
    Records<CParam>(*this, {{144, 5}, {145, 5}, {146, 5}, {121, 5}, {154, 5}});
    Begin_Param("Value 7");
    Records<CParam>(*this, {{144, 6}, {145, 6}, {146, 6}, {121, 6}, {154, 6}});
    Begin_Param("Value 8");
    Records<CParam>(*this, {{144, 7}, {145, 7}, {146, 7}, {121, 7}, {154, 7}});
    Begin_Param("Value 9");
    Records<CParam>(*this, {{144, 8}, {145, 8}, {146, 8}, {121, 8}, {154, 8}});
    Begin_Param("Value 10");
    Records<CParam>(*this, {{144, 9}, {145, 9}, {146, 9}, {121, 9}, {154, 9}});
    Begin_Param("Value 11");
    Records<CParam>(*this, {{144, 10}, {145, 10}, {146, 10}, {121, 10}, {154, 10}});
    Begin_Param("Value 12");
    Records<CParam>(*this, {{144, 11}, {145, 11}, {146, 11}, {121, 11}, {154, 11}});
    Begin_Param("Value 13");
    Records<CParam>(*this, {{144, 12}, {145, 12}, {146, 12}, {121, 12}, {154, 12}});
    Begin_Param("Value 14");
    Records<CParam>(*this, {{144, 13}, {145, 13}, {146, 13}, {121, 13}, {154, 13}});
    Begin_Param("Value 15");
    Records<CParam>(*this, {{144, 14}, {145, 14}, {146, 14}, {121, 14}, {154, 14}});
    Begin_Param("Value 16");
    Records<CParam>(*this, {{144, 15}, {145, 15}, {146, 15}, {121, 15}, {154, 15}});
    Begin_Param("Event 1");
    // Event n is parameter n + 15 in all five types: Event 1 is 16 and Event 16 is 31. A new
    // member type needs a record in each of these classes to carry its steps over.
    Records<CParam>(*this, {{144, 16}, {145, 16}, {146, 16}, {121, 16}, {154, 16}});
    Begin_Param("Event 2");
    Records<CParam>(*this, {{144, 17}, {145, 17}, {146, 17}, {121, 17}, {154, 17}});
    Begin_Param("Event 3");
    Records<CParam>(*this, {{144, 18}, {145, 18}, {146, 18}, {121, 18}, {154, 18}});
    Begin_Param("Event 4");
    Records<CParam>(*this, {{144, 19}, {145, 19}, {146, 19}, {121, 19}, {154, 19}});
    Begin_Param("Event 5");
    Records<CParam>(*this, {{144, 20}, {145, 20}, {146, 20}, {121, 20}, {154, 20}});
    Begin_Param("Event 6");
    Records<CParam>(*this, {{144, 21}, {145, 21}, {146, 21}, {121, 21}, {154, 21}});
    Begin_Param("Event 7");
    Records<CParam>(*this, {{144, 22}, {145, 22}, {146, 22}, {121, 22}, {154, 22}});
    Begin_Param("Event 8");
    Records<CParam>(*this, {{144, 23}, {145, 23}, {146, 23}, {121, 23}, {154, 23}});
    Begin_Param("Event 9");
    Records<CParam>(*this, {{144, 24}, {145, 24}, {146, 24}, {121, 24}, {154, 24}});
    Begin_Param("Event 10");
    Records<CParam>(*this, {{144, 25}, {145, 25}, {146, 25}, {121, 25}, {154, 25}});
    Begin_Param("Event 11");
    Records<CParam>(*this, {{144, 26}, {145, 26}, {146, 26}, {121, 26}, {154, 26}});
    Begin_Param("Event 12");
    Records<CParam>(*this, {{144, 27}, {145, 27}, {146, 27}, {121, 27}, {154, 27}});
    Begin_Param("Event 13");
    Records<CParam>(*this, {{144, 28}, {145, 28}, {146, 28}, {121, 28}, {154, 28}});
    Begin_Param("Event 14");
    Records<CParam>(*this, {{144, 29}, {145, 29}, {146, 29}, {121, 29}, {154, 29}});
    Begin_Param("Event 15");
    Records<CParam>(*this, {{144, 30}, {145, 30}, {146, 30}, {121, 30}, {154, 30}});
    Begin_Param("Event 16");
    Records<CParam>(*this, {{144, 31}, {145, 31}, {146, 31}, {121, 31}, {154, 31}});
    Begin_Param("Gate");
    // From 145 to 154 parameter 35 becomes 32, while 34 becomes 33 in the polarity class, so the
    // order of the two is reversed.
    Records<CParam>(*this, {{144, 35}, {145, 35}, {146, 35}, {121, 34}, {154, 32}});
    Module_End();

    Module_Begin("Logic Group");
    Members(*this, {64, 5, 91, 69, 38, 42, 86, 130, 131, 132});
    Begin_Input("Inputs Clock");
    Records<CInput>(*this, {{91, 0}, {69, 0}, {86, 0}, {130, 0}});
    Begin_Input("Inputs Reset");
    // From 91 to 69 input 2 becomes 1; input 1 of type 91 is an ordinary input and is in the last
    // input class.
    Records<CInput>(*this, {{91, 2}, {69, 1}, {86, 1}, {130, 1}});
    Begin_Input("Inputs Mod");
    Records<CInput>(*this, {{38, 1, 1}, {42, 1, 1}});
    Begin_Input("Inputs");
    // The record order decides which input is taken first: 64 lists 1, 0, 3, 2. From 132 to 64
    // with inputs 0 to 3 connected, they become 1, 0, 3 and 2, and further ones are dropped.
    Records<CInput>(*this, {{64, 1}, {64, 0}, {64, 3}, {64, 2}, {5, 1}, {5, 0}, {91, 1}, {38, 0},
                            {42, 0}, {132, 0}, {132, 1}, {132, 2}, {132, 3}, {132, 4}, {132, 5},
                            {132, 6}, {132, 7}});
    Begin_Output("OutPuts");
    // Type 131 appears in this class alone, so its outputs are all that can carry over. Type 91
    // lists output 1 ahead of 0.
    Records<COutput>(*this, {{64, 0}, {64, 1}, {5, 0}, {5, 1}, {91, 1}, {91, 0}, {69, 0}, {38, 0},
                             {42, 0}, {86, 0}, {86, 1}, {86, 2}, {86, 3}, {86, 4}, {86, 5}, {86, 6},
                             {86, 7}, {130, 0}, {130, 1}, {130, 2}, {130, 3}, {130, 4}, {130, 5},
                             {130, 6}, {130, 7}, {131, 0}, {131, 1}, {131, 2}, {131, 3}, {131, 4},
                             {131, 5}, {131, 6}, {131, 7}, {132, 0}});
    Begin_Param("Params Time");
    // Only 38, 42 and 69 have parameters in this group; between the other types none carries over.
    Records<CParam>(*this, {{38, 0}, {42, 0}, {69, 0}});
    Begin_Param("Params Range");
    Records<CParam>(*this, {{38, 2}, {42, 2}});
    // Leaves no group or class current, so a stray Add after the table throws instead of extending
    // the last group.
    Module_End();
}
// clang-format on
