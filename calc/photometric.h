// Photometric files (IESNA LM-63): the candela table of a luminaire group,
// its expansion to a full turn, intensity look-up and the report tables.
#pragma once
#include <string>
#include <vector>

namespace mv::kelvo {

// Largest candela table (vertical angles x horizontal angles after the
// expansion to a full turn): far more than a measured file holds, little
// enough to keep ten groups in memory.
constexpr long kMaxCandelaValues = 1000000;

// Candela table of one luminaire group.
struct PhotometricTable {
    std::string file;   // IES_FILE: the name as given in the model
    std::string title;  // IES_TITLE: first line when the file has lines before its numbers line
    int n_vang = 0;     // N_VANG
    int n_hang = 0;     // N_HANG as read (1 becomes 2)
    std::vector<float> vang;                  // VANG, ascending degrees
    std::vector<float> hang;                  // HANG, expanded to the full turn
    std::vector<std::vector<float>> candela;  // CANDELA[i][j], times the group factor
};

// Why a photometric file was refused: the text of the run's stop code
// (kStopInvalidInput or kStopNoPhotometricTable of calc/stop.h; empty when the
// file cannot be read at all) and a message.
struct PhotometricError {
    std::string code;
    std::string message;
};

// Reads the table from the text of a photometric file (IESREAD without the
// file handling). `factor` multiplies every candela value. The horizontal
// angles are expanded (IESCHECK). `title` is kept when the file has no title.
// False with `err` set when the file is refused.
bool ParsePhotometricText(const std::string& text, const std::string& name, float factor,
                          PhotometricTable& table, PhotometricError& err);

// Opens the file (exact name, then without case) and parses it. A file that
// cannot be opened or read gives an empty error code.
bool ReadPhotometricFile(const std::string& path, float factor, PhotometricTable& table,
                         PhotometricError& err);

// IESCHECK: mirrors or repeats the horizontal angles to a full turn.
bool ExpandHorizontalAngles(PhotometricTable& table, PhotometricError& err);

// Largest horizontal angle H and the copy count m = int(360 / H) (0 when H
// is not positive; held to kMaxCandelaValues when 360 / H is larger).
void HorizontalTurn(const PhotometricTable& table, float& largest, int& copies);

// INTENSITY: intensity at vertical angle theta and horizontal angle phi
// (degrees, 0 to 360), bilinear in the table. Angles outside the table clamp
// to its edge; above a last vertical angle of 90 (or below a first one of
// 90) the luminaire gives nothing.
float Intensity(const PhotometricTable& table, float theta, float phi);

// IESREPORT: the title and the two halves of the table as report lines;
// rows longer than the patterns go on with their repeated groups.
std::string PhotometricReport(const PhotometricTable& table);

}  // namespace mv::kelvo
