// The parameters file (.def): default settings written from an open model.
#pragma once
#include <string>

class KV_MODEL_RECORD;
class TMBRX_RECORD;

// Monthly Linke turbidity, January to December.
extern const float kLinkeTurbidity[12];

// The text of a parameters file of version 2 ("\n" line ends): the settings
// of `model` (nodes_density as the file holds it, the overhang defaults of
// its first window), the energy-link lines of `link` and the twelve monthly
// turbidity values.
std::string ParametersFileText(const KV_MODEL_RECORD& model, const TMBRX_RECORD& link,
                               const float turbidity[12]);

// Writes the parameters file of `model` (nullptr: no model open) to `path`,
// whole or not at all, with the energy-link lines of a default link record.
// 1 when written, 0 when no model is open or the file cannot be written
// (the caller then shows "Can't save parameters to file.").
int WriteParametersFile(const KV_MODEL_RECORD* model, const std::string& path);
