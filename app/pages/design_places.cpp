/*
 * Holds the fixed layout of the four operation pages. One table per page gives each control's
 * kind, design rectangle, starting text and enabled state, and kPages ties each table to its tab's
 * name. kRightAnchors lists the controls that move or stretch with the window's right edge.
 * pagePlaces and rightAnchors hand out spans over static arrays of string literals, so the spans
 * and their text pointers stay valid for the whole run.
 */
#include "design_places.h"

namespace {

using K = ControlKind;

// The text the generate page's template field starts with.
const char *const kInitialTemplate =
    "http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg";

// Two rows: the template field across the top, then the count, tag and example controls at top 27.
// Labels sit 3 pixels below the edits of their row, which nearly centres a 13-pixel label on a
// 21-pixel field.
const ControlPlace kGeneratePage[] = {
    {"Gen_eMainEdit", K::Edit, 2, 1, 835, 21, kInitialTemplate},
    {"Gen_bAddCount", K::Button, 1, 24, 102, 25},
    {"Gen_lCountString", K::Label, 113, 30, 94, 13},
    {"Gen_eCountString", K::Edit, 213, 27, 63, 21, "20"},
    {"Gen_bCountingLines", K::Button, 285, 27, 89, 21},
    {"Gen_lTegCounter", K::Label, 386, 30, 90, 13},
    {"Gen_eTegCounter_Start", K::Edit, 483, 27, 40, 21, "<c"},
    {"Gen_eTegCounter_End", K::Edit, 522, 27, 24, 21, ">"},
    {"lTagAdd", K::Label, 556, 30, 105, 13},
    {"eTagAdd", K::Edit, 667, 27, 34, 21, "<s>"},
    {"Gen_bExamples", K::Button, 717, 27, 120, 21},
};

// Ins_eStartFrom is the only control of this page that starts disabled. Ins_lArrow's top of -1
// lets the arrow start one pixel above the page. The second row holds the counter: from, to, step,
// kind, zeros and repeats.
const ControlPlace kInsertPage[] = {
    {"Ins_lPosition", K::Label, 3, 4, 82, 13},
    {"Ins_ePosition", K::Edit, 106, 1, 33, 21, "1"},
    {"Ins_lArrow", K::ArrowLabel, 141, -1, 11, 21, "←"},
    {"Ins_lWithText", K::Label, 170, 4, 72, 13},
    {"Ins_eWithText", K::Edit, 248, 1, 216, 21},
    {"Ins_lStartFrom", K::Label, 475, 4, 62, 13},
    {"Ins_eStartFrom", K::Edit, 543, 1, 43, 21, "0", false},
    {"Ins_lAddText", K::Label, 595, 4, 53, 13},
    {"Ins_eAddText", K::Edit, 661, 1, 158, 21},
    {"Ins_CheckAddText", K::Check, 824, 3, 14, 17},
    {"Ins_lFrom", K::Label, 3, 30, 16, 13},
    {"Ins_eFrom", K::Edit, 33, 27, 53, 21, "1"},
    {"Ins_lTo", K::SwapLabel, 91, 29, 9, 16, ">"},
    {"Ins_eTo", K::Edit, 106, 27, 53, 21, "20"},
    {"Ins_lStep", K::Label, 170, 30, 23, 13},
    {"Ins_eStep", K::Edit, 199, 27, 50, 21, "1"},
    {"Ins_lTypeCounter", K::Label, 259, 30, 43, 13},
    // The end-mode lists are 7 pixels wider than designed, into the gap on their right, so
    // that "Не повторять" shows whole beside this style's drop-down arrow.
    {"Ins_cbTypeCounter", K::Combo, 308, 27, 100, 21},
    {"Ins_lZeros", K::Label, 410, 30, 28, 13},
    {"Ins_eZeros", K::Edit, 444, 27, 20, 21, "1"},
    {"Ins_lRepeat", K::Label, 475, 30, 86, 13},
    {"Ins_eRepeat", K::Edit, 566, 27, 20, 21, "1"},
    // Check boxes are wider than designed: this style puts more room around the box.
    {"Ins_CheckReset", K::Check, 596, 29, 130, 17},
};

// Laid out like the insert page, with a search field ahead of the position on the first row and a
// recursion list closing the counter row. Here the start-from field starts enabled.
const ControlPlace kReplacePage[] = {
    {"Replace_lSearch", K::Label, 3, 4, 34, 13},
    {"Replace_eSearch", K::Edit, 43, 1, 116, 21},
    {"Replace_lPosition", K::Label, 170, 4, 89, 13},
    {"Replace_ePosition", K::Edit, 264, 1, 33, 21, "1"},
    {"Replace_lArrow", K::ArrowLabel, 299, -1, 11, 21, "←"},
    {"Replace_lWithText", K::Label, 323, 4, 72, 13},
    {"Replace_eWithText", K::Edit, 401, 1, 63, 21},
    {"Replace_lStartFrom", K::Label, 475, 4, 62, 13},
    {"Replace_eStartFrom", K::Edit, 543, 1, 43, 21, "0"},
    {"Replace_lAddText", K::Label, 595, 4, 53, 13},
    {"Replace_eAddText", K::Edit, 661, 1, 158, 21},
    {"Replace_CheckAddText", K::Check, 824, 3, 14, 17},
    {"Replace_lFrom", K::Label, 3, 30, 16, 13},
    {"Replace_eFrom", K::Edit, 33, 27, 53, 21, "1"},
    {"Replace_lTo", K::SwapLabel, 91, 29, 9, 16, ">"},
    {"Replace_eTo", K::Edit, 106, 27, 53, 21, "20"},
    {"Replace_lStep", K::Label, 170, 30, 23, 13},
    {"Replace_eStep", K::Edit, 199, 27, 50, 21, "1"},
    {"Replace_lTypeCounter", K::Label, 259, 30, 43, 13},
    {"Replace_cbTypeCounter", K::Combo, 308, 27, 100, 21},
    {"Replace_lZeros", K::Label, 410, 30, 28, 13},
    {"Replace_eZeros", K::Edit, 444, 27, 20, 21, "1"},
    {"Replace_lRepeat", K::Label, 475, 30, 86, 13},
    {"Replace_eRepeat", K::Edit, 566, 27, 20, 21, "1"},
    {"Replace_lRecursion", K::Label, 595, 30, 60, 13},
    {"Replace_cbRecursion", K::Combo, 661, 27, 95, 21},
};

// Three rows: the text to insert, then the counter to find at top 27 and the counter to replace it
// with at top 53. Update_bViceVersa runs 34 pixels tall from top 33, so it spans the find and
// replace rows. The two counters start reversed, 1 to 20 against 20 to 1.
const ControlPlace kUpdatePage[] = {
    {"Update_lPosition", K::Label, 3, 4, 89, 13},
    {"Update_ePosition", K::Edit, 97, 1, 33, 21, "1"},
    {"Update_lArrow", K::ArrowLabel, 132, -1, 11, 21, "←"},
    {"Update_lWithText", K::Label, 156, 4, 72, 13},
    {"Update_eWithText", K::Edit, 234, 1, 243, 21},
    {"Update_lStartFrom", K::Label, 488, 4, 62, 13},
    {"Update_eStartFrom", K::Edit, 554, 1, 22, 21, "0"},
    {"Update_lAddText", K::Label, 587, 4, 53, 13},
    {"Update_eAddText", K::Edit, 646, 1, 173, 21},
    {"Update_CheckAddText", K::Check, 824, 3, 14, 17},
    {"Update_lFind", K::Label, 3, 30, 34, 13},
    {"Update_bViceVersa", K::Button, 62, 33, 14, 34, "↕"},
    // Two pixels left of the design place, so that "From:" ends before its field here too.
    {"Update_Find_lFrom", K::Label, 76, 30, 16, 13},
    {"Update_Find_eFrom", K::Edit, 106, 27, 53, 21, "1"},
    {"Update_Find_lTo", K::SwapLabel, 164, 29, 9, 16, ">"},
    {"Update_Find_eTo", K::Edit, 179, 27, 53, 21, "20"},
    {"Update_Find_lStep", K::Label, 245, 30, 23, 13},
    {"Update_Find_eStep", K::Edit, 274, 27, 50, 21, "1"},
    {"Update_lTypeCounterS", K::Label, 335, 30, 43, 13},
    {"Update_cbTypeCounterS", K::Combo, 384, 27, 100, 21},
    {"Update_lZerosS", K::Label, 488, 30, 28, 13},
    {"Update_eZerosS", K::Edit, 522, 27, 20, 21, "1"},
    {"Update_lRepeatS", K::Label, 555, 30, 86, 13},
    {"Update_eRepeatS", K::Edit, 646, 27, 20, 21, "1"},
    {"Update_lRecursion", K::Label, 676, 30, 60, 13},
    {"Update_cbRecursion", K::Combo, 742, 27, 95, 21},
    {"Update_lReplace", K::Label, 3, 56, 53, 13},
    {"Update_Replace_lFrom", K::Label, 76, 56, 16, 13},
    {"Update_Replace_eFrom", K::Edit, 106, 53, 53, 21, "20"},
    {"Update_Replace_lTo", K::SwapLabel, 164, 55, 9, 16, ">"},
    {"Update_Replace_eTo", K::Edit, 179, 53, 53, 21, "1"},
    {"Update_Replace_lStep", K::Label, 245, 56, 23, 13},
    {"Update_Replace_eStep", K::Edit, 274, 53, 50, 21, "1"},
    {"Update_lTypeCounterR", K::Label, 335, 56, 43, 13},
    {"Update_cbTypeCounterR", K::Combo, 384, 53, 100, 21},
    {"Update_lZeros", K::Label, 488, 56, 28, 13},
    {"Update_eZeros", K::Edit, 522, 53, 20, 21, "1"},
    {"Update_lRepeatR", K::Label, 555, 56, 86, 13},
    {"Update_eRepeatR", K::Edit, 646, 53, 20, 21, "1"},
    {"Update_CheckDelete", K::Check, 676, 56, 90, 17},
};

// The order here is the order of the pages in `Tabs`.
const PagePlaces kPages[] = {
    {"Gen_Tab", kGeneratePage},
    {"Ins_Tab", kInsertPage},
    {"Replace_Tab", kReplacePage},
    {"Update_Tab", kUpdatePage},
};

using S = RightAnchor::Set;

// At the design client width of 856, each anchor whose control has a table entry gives back that
// entry: Gen_eMainEdit's width is 856 − 21 = 835, and Ins_CheckAddText's left is 856 − 32 = 824. A
// change to a place in a table therefore needs the matching offset changed too. On each page one
// field stretches (Ins_eWithText, Replace_eSearch, Update_eWithText), while the controls to its
// right keep their distance from the right edge.
const RightAnchor kRightAnchors[] = {
    {"Gen_bGeneration", S::Left, 120},
    {"Ins_bInsertToPos", S::Left, 120},
    {"Replace_bSReplace", S::Left, 120},
    {"Update_bUpdate", S::Left, 120},
    {"bUndo", S::Left, 194},
    {"bClear", S::Left, 267},
    {"Tabs", S::Width, 7},
    {"Gen_eMainEdit", S::Width, 21},
    {"Ins_eWithText", S::Width, 640},
    {"Ins_lStartFrom", S::Left, 381},
    {"Ins_eStartFrom", S::Left, 313},
    {"Ins_lAddText", S::Left, 261},
    {"Ins_eAddText", S::Left, 195},
    {"Ins_CheckAddText", S::Left, 32},
    {"Replace_lPosition", S::Left, 686},
    {"Replace_ePosition", S::Left, 592},
    {"Replace_lArrow", S::Left, 557},
    {"Replace_lWithText", S::Left, 533},
    {"Replace_eWithText", S::Left, 455},
    {"Replace_lStartFrom", S::Left, 381},
    {"Replace_eStartFrom", S::Left, 313},
    {"Replace_lAddText", S::Left, 261},
    {"Replace_eAddText", S::Left, 195},
    {"Replace_CheckAddText", S::Left, 32},
    {"Replace_eSearch", S::Width, 740},
    {"Update_lStartFrom", S::Left, 368},
    {"Update_eStartFrom", S::Left, 302},
    {"Update_lAddText", S::Left, 269},
    {"Update_eAddText", S::Left, 210},
    {"Update_CheckAddText", S::Left, 32},
    {"Update_eWithText", S::Width, 613},
};

} // namespace

std::span<const PagePlaces> pagePlaces() {
    return kPages;
}
std::span<const RightAnchor> rightAnchors() {
    return kRightAnchors;
}
