/*
 * Turns catalogue ids into asset paths, one function for pictures and one for hit sounds. Both
 * work the same way: the id's range picks a folder, then a table of fixed words is tried, and ids
 * without a word get a name computed from their number. They keep no state besides their constant
 * tables, and the two tables are independent, so one id can have different words in each.
 */
#pragma once
// Naming rules of the game's catalogue that decide asset paths: item pictures
// and ball hit sounds. Header-only so the asset tests check the same rules.
#include <map>
#include <string>

namespace assetgen {

// The picture path of a shop item: folder by range, a fixed name or "ball_%i" of item - 2000.
inline std::string itemPicture(int item) {
    // Built on the first call and shared by all later ones. An entry here wins over the numbered
    // names below.
    static const std::map<int, const char*> fixed = {
        {4000, "butterfly"}, {4001, "sheep"},        {4002, "day night"}, {4003, "stalker"},   {4004, "helli"},
        {4005, "flashing"},  {4006, "flippin coin"}, {4007, "chameleon"}, {4008, "eagle"},     {4009, "kriaukle"},
        {4010, "shy"},       {4011, "ufo"},          {4012, "puff"},      {4013, "cloud"},     {4014, "medievel"},
        {4015, "holyday"},   {4016, "clown"},        {4017, "super"},     {4018, "pencil"},    {4019, "dogyer"},
        {4020, "gold"},      {6003, "3d_glasses"},   {6004, "gamepad"},   {6005, "ide_drink"}, {6006, "old_tv"},
        {6007, "popcorn"},   {6008, "video_c"},      {7000, "classic"},   {7001, "christmas"}, {7002, "circle"},
        {7003, "neon"},      {7004, "cloudy_sky"},   {7005, "vikings"},   {7006, "notebook"},  {7007, "jungle"},
        {7008, "egypt"},     {7009, "japan"},        {7010, "lunch"},
    };
    // The tests run from the highest range down, so the first match decides. Putting a lower bound
    // first would catch all the higher ids too.
    std::string folder = item >= 7000   ? "theme_cells/"
                         : item >= 6000 ? "balls/video_balls/"
                         : item >= 5000 ? ""
                         : item >= 4000 ? "balls/secret/"
                         : item >= 3000 ? "balls/challenges/"
                         : item >= 2000 ? "balls/"
                                        : "";
    std::string name;
    // Item 4001 gives "balls/secret/sheep.png", 3005 gives "balls/challenges/ball_challenge_5.png"
    // and 2004 gives "balls/ball_4.png". An id without a word in a higher range still subtracts
    // 2000, so 6001 gives "balls/video_balls/ball_4001.png".
    if (auto it = fixed.find(item); it != fixed.end())
        name = it->second;
    else if (item >= 3000 && item <= 3019)
        name = "ball_challenge_" + std::to_string(item - 3000);
    else
        name = "ball_" + std::to_string(item - 2000);
    return folder + name + ".png";
}

// The sound asset a ball plays when it hits a hoop (border false) or a border.
inline std::string ballHitSound(int ball, bool border) {
    // The words go into the path unchanged, so altering a spelling here alters the file that is
    // asked for.
    static const std::map<int, const char*> words = {
        {4000, "double_bounce"},
        {4001, "bounce_streak"},
        {4002, "dawn_dusk"},
        {4003, "pinata"},
        {4004, "back_and_forth"},
        {4005, "flash"},
        {4006, "big_spender"},
        {4007, "chameleon"},
        {4008, "pefrect_eagle"},
        {4009, "efficient_earner"},
        {4010, "epic_fail"},
        {4011, "all_for_nothing"},
        {4012, "puff"},
        {4013, "thundercloud"},
        {4014, "viking_axe"},
        {4015, "christmas_bell"},
        {4016, "clown"},
        {4017, "super"},
        {4018, "pencil"},
        {4019, "dog"},
        {4020, "gold"},
        {5000, "cage"},
        {5001, "can"},
        {5002, "chips"},
        {5003, "clock"},
        {5004, "cola"},
        {5005, "cower"},
        {5006, "dice"},
        {5007, "drum"},
        {5008, "flatearth"},
        {5009, "limb"},
        {5010, ""},
        {5011, "smile"},
        {5012, "tesla"},
        {5013, "vinyl"},
        {5014, "wafell"},
        {5015, "button"},
        {5016, "valve"},
        {5017, "charger"},
        {5018, "ghost"},
        {5019, "bubbleman"},
        {5020, "timer"},
        {6000, "apple"},
        {6001, "knife"},
        {6002, "log"},
        {6003, "3d_glasses"},
        {6004, "gamepad"},
        {6005, "cold_drink"},
        {6006, "old_tv"},
        {6007, "popcorn"},
        {6008, "video_c"},
    };
    // Unlike the picture folders, these ranges are closed at both ends. An id outside them, such
    // as 2003, gets a file directly under MP3.
    std::string folder = ball >= 3000 && ball <= 3019   ? "challenge_balls/"
                         : ball >= 4000 && ball <= 4020 ? "secret_balls/"
                         : ball >= 5000 && ball <= 5020 ? "fortune_balls/"
                         : ball >= 6000 && ball <= 6008 ? "video_balls/"
                                                        : "";
    std::string word;
    // Balls 2000 to 2006 share the word "0", while 2007 gets "7". Ball 3012 hitting a hoop gives
    // "MP3/challenge_balls/ev_hoop_ball_12.mp3".
    if (auto it = words.find(ball); it != words.end())
        word = it->second;
    else if (ball >= 2000 && ball <= 2006)
        word = "0";
    else if (ball >= 3000 && ball <= 3019)
        word = std::to_string(ball - 3000);
    else
        word = std::to_string(ball - 2000);
    return "MP3/" + folder + (border ? "ev_border_ball_" : "ev_hoop_ball_") + word + ".mp3";
}

}  // namespace assetgen
