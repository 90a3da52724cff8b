// The built-in crossword templates: 15 for each grid side 11, 13, 15, 17, 19.
// Made by tools/template_gen (template 7 of side 11 is the given one) with
//   template_gen --out generation/Templates.cpp --seed 1 --trials 60 --patience 30000
// Regenerate rather than edit by hand.

#include "generation/XWords.h"

#include <array>

namespace XWords {

namespace {

using TemplateTable = std::array<std::array<const char*, MaxTemplateIdx + 1>, MaxSizeIdx + 1>;

// Side 11, template 0: 16 answers.
const char* const kT0_0 =
    ",B,W1D2,B,W2D15,B,W3D14,B,B,B,W4D6,B"
    ",W5A13,W,W,W,W,W,W,B,W6A8,W,W"
    ",B,W,B,W,B,W,B,W7D4,B,W,B"
    ",W8A16,W,W,B,B,B,W9A7,W,W,W,W"
    ",B,W,B,W10D11,B,B,B,W,B,W,B"
    ",W11A12,W,W,W,W,B,W12A5,W,W,W,W"
    ",B,W,B,W,B,W13D9,B,W,B,W,B"
    ",W14A3,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,B,B"
    ",W15A1,W,W,B,W16A10,W,W,B,B,B,B"
    ",B,W,B,B,B,W,B,B,B,B,B";

// Side 11, template 1: 18 answers.
const char* const kT0_1 =
    ",B,W1D8,B,W2D6,B,B,B,W3D2,B,W4D18,B"
    ",W5A7,W,W,W,W,B,W6A1,W,W,W,W"
    ",B,W,B,W,B,W7D4,B,W,B,W,B"
    ",B,B,W8A3,W,W,W,W,W,W,B,B"
    ",B,W9D9,B,W,B,W,B,W,B,W10D16,B"
    ",W11A5,W,W,W,W,W,W,B,W12A17,W,W"
    ",B,W,B,W,B,W,B,W13D14,B,W,B"
    ",W14A12,W,W,B,W15A13,W,W,W,W,W,W"
    ",B,W,B,W16D11,B,W,B,W,B,W,B"
    ",W17A10,W,W,W,W,B,W18A15,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,B,B";

// Side 11, template 2: 16 answers.
const char* const kT0_2 =
    ",B,W1D1,B,W2D3,B,B,B,W3D9,B,W4D7,B"
    ",W5A4,W,W,W,W,B,W6A8,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B"
    ",W7A5,W,W,W,W,B,B,B,W8A13,W,W"
    ",B,W,B,W,B,B,B,W9D11,B,W,B"
    ",W10A2,W,W,W,W,B,W11A10,W,W,W,W"
    ",B,W,B,W,B,W12D14,B,W,B,W,B"
    ",B,B,W13A6,W,W,W,W,W,W,W,W"
    ",B,W14D16,B,W,B,W,B,W,B,W,B"
    ",W15A15,W,W,W,W,B,B,B,W16A12,W,W"
    ",B,W,B,W,B,B,B,B,B,W,B";

// Side 11, template 3: 17 answers.
const char* const kT0_3 =
    ",B,W1D8,B,W2D6,B,B,B,W3D1,B,W4D17,B"
    ",W5A7,W,W,W,W,B,W6A16,W,W,W,W"
    ",B,W,B,W,B,W7D3,B,W,B,W,B"
    ",B,B,W8A5,W,W,W,W,W,W,B,B"
    ",B,W9D10,B,W,B,W,B,W,B,W10D9,B"
    ",W11A11,W,W,B,W12A4,W,W,W,W,W,W"
    ",B,W,B,W13D12,B,W,B,W,B,W,B"
    ",W14A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W15D15,B"
    ",B,B,W16A13,W,W,B,W17A14,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B";

// Side 11, template 4: 19 answers.
const char* const kT0_4 =
    ",B,W1D5,B,W2D16,B,W3D3,B,B,B,W4D1,B"
    ",W5A4,W,W,W,W,W,W,B,W6A18,W,W"
    ",B,W,B,W,B,W,B,W7D17,B,W,B"
    ",W8A15,W,W,B,W9A2,W,W,W,W,W,W"
    ",B,W,B,W10D7,B,W,B,W,B,W,B"
    ",W11A6,W,W,W,W,B,B,B,W12A19,W,W"
    ",B,W,B,W,B,W13D12,B,W14D9,B,W,B"
    ",B,B,W15A8,W,W,W,W,W,W,B,B"
    ",B,W16D14,B,W,B,W,B,W,B,W17D11,B"
    ",W18A13,W,W,W,W,B,W19A10,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B";

// Side 11, template 5: 19 answers.
const char* const kT0_5 =
    ",B,W1D8,B,W2D19,B,W3D6,B,B,B,W4D3,B"
    ",W5A7,W,W,W,W,W,W,B,W6A5,W,W"
    ",B,W,B,W,B,W,B,W7D1,B,W,B"
    ",W8A18,W,W,B,W9A2,W,W,W,W,W,W"
    ",B,W,B,W10D10,B,W,B,W,B,W,B"
    ",W11A9,W,W,W,W,B,B,B,W12A4,W,W"
    ",B,W,B,W,B,W13D15,B,W14D12,B,W,B"
    ",B,B,W15A11,W,W,W,W,W,W,B,B"
    ",B,W16D17,B,W,B,W,B,W,B,W17D14,B"
    ",W18A16,W,W,W,W,B,W19A13,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B";

// Side 11, template 6: 12 answers.
const char* const kT0_6 =
    ",B,W1D4,B,B,B,W2D6,B,W3D8,B,B,B"
    ",B,W,B,B,W4A7,W,W,W,W,B,B"
    ",B,W,B,W5D2,B,W,B,W,B,B,B"
    ",W6A3,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,B,B,W7D9,B"
    ",W8A5,W,W,W,W,B,B,B,B,W,B"
    ",B,W,B,W,B,W9D12,B,W10D11,B,W,B"
    ",B,B,W11A1,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B"
    ",B,B,B,B,B,B,W12A10,W,W,W,W"
    ",B,B,B,B,B,B,B,W,B,W,B";

// Side 11, template 7: 12 answers.
const char* const kT0_7 =
    ",B,B,B,B,B,W1D3,B,B,B,B,B"
    ",B,B,B,B,W2A4,W,W,B,B,B,B"
    ",B,B,B,W3D1,B,W,B,W4D5,B,B,B"
    ",B,B,W5A2,W,W,W,W,W,W,B,B"
    ",B,W6D8,B,W,B,W,B,W,B,W7D10,B"
    ",W8A7,W,W,W,W,B,W9A9,W,W,W,W"
    ",B,W,B,W,B,W10D11,B,W,B,W,B"
    ",B,B,W11A6,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,B,B"
    ",B,B,B,B,W12A12,W,W,B,B,B,B"
    ",B,B,B,B,B,W,B,B,B,B,B";

// Side 11, template 8: 16 answers.
const char* const kT0_8 =
    ",B,W1D10,B,W2D6,B,W3D4,B,W4D11,B,W5D8,B"
    ",W6A5,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B"
    ",B,B,W7A7,W,W,W,W,B,W8A9,W,W"
    ",B,B,B,W,B,W,B,W9D16,B,W,B"
    ",B,B,B,B,W10A15,W,W,W,W,B,B"
    ",B,B,B,W11D13,B,W,B,W,B,W12D2,B"
    ",B,B,W13A3,W,W,W,W,W,W,W,W"
    ",B,W14D14,B,W,B,W,B,W,B,W,B"
    ",W15A12,W,W,W,W,W,W,B,W16A1,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B";

// Side 11, template 9: 15 answers.
const char* const kT0_9 =
    ",B,W1D6,B,B,B,W2D2,B,W3D10,B,B,B"
    ",W4A8,W,W,B,W5A11,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W6D12,B"
    ",W7A7,W,W,B,W8A9,W,W,W,W,W,W"
    ",B,W,B,W9D4,B,W,B,W,B,W,B"
    ",W10A3,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W11D15,B,W12D13,B"
    ",B,B,W13A1,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B"
    ",B,B,W14A5,W,W,B,W15A14,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B";

// Side 11, template 10: 16 answers.
const char* const kT0_10 =
    ",B,W1D12,B,W2D14,B,W3D10,B,B,B,B,B"
    ",W4A11,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W5D8,B,B,B"
    ",W6A13,W,W,B,W7A9,W,W,W,W,B,B"
    ",B,W,B,W8D2,B,W,B,W,B,W9D6,B"
    ",B,B,W10A5,W,W,B,W11A7,W,W,W,W"
    ",B,B,B,W,B,W12D16,B,W,B,W,B"
    ",B,B,W13A1,W,W,W,W,W,W,W,W"
    ",B,W14D4,B,W,B,W,B,W,B,W,B"
    ",W15A3,W,W,W,W,B,B,B,W16A15,W,W"
    ",B,W,B,W,B,B,B,B,B,W,B";

// Side 11, template 11: 14 answers.
const char* const kT0_11 =
    ",B,W1D4,B,W2D6,B,B,B,W3D9,B,B,B"
    ",W4A5,W,W,W,W,B,W5A10,W,W,W,W"
    ",B,W,B,W,B,W6D7,B,W,B,B,B"
    ",B,W,B,B,W7A8,W,W,W,W,B,B"
    ",B,W,B,W8D2,B,W,B,W,B,W9D13,B"
    ",W10A3,W,W,W,W,W,W,B,B,W,B"
    ",B,W,B,W,B,W,B,W11D11,B,W,B"
    ",B,B,B,W,B,B,W12A12,W,W,W,W"
    ",B,B,B,W,B,W13D14,B,W,B,W,B"
    ",W14A1,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,B,B";

// Side 11, template 12: 19 answers.
const char* const kT0_12 =
    ",B,W1D8,B,W2D6,B,B,B,W3D4,B,W4D12,B"
    ",W5A7,W,W,W,W,B,W6A11,W,W,W,W"
    ",B,W,B,W,B,W7D10,B,W,B,W,B"
    ",B,B,W8A5,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,W9D2,B"
    ",B,B,W10A9,W,W,B,W11A3,W,W,W,W"
    ",B,W12D14,B,W,B,W13D16,B,W,B,W,B"
    ",W14A15,W,W,B,W15A17,W,W,B,W16A13,W,W"
    ",B,W,B,W17D18,B,W,B,W18D19,B,W,B"
    ",W19A1,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B";

// Side 11, template 13: 16 answers.
const char* const kT0_13 =
    ",B,W1D3,B,W2D5,B,B,B,W3D1,B,W4D16,B"
    ",W5A4,W,W,W,W,B,W6A15,W,W,W,W"
    ",B,W,B,W,B,W7D10,B,W,B,W,B"
    ",W8A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W9D12,B"
    ",W10A9,W,W,B,B,B,W11A13,W,W,W,W"
    ",B,W,B,W12D7,B,B,B,W,B,W,B"
    ",W13A6,W,W,W,W,B,W14A11,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W15A8,W,W,B,B,B,W16A14,W,W"
    ",B,B,B,W,B,B,B,B,B,W,B";

// Side 11, template 14: 18 answers.
const char* const kT0_14 =
    ",B,W1D16,B,W2D1,B,W3D3,B,W4D18,B,B,B"
    ",W5A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W6D5,B"
    ",W7A17,W,W,B,W8A15,W,W,B,W9A9,W,W"
    ",B,W,B,W10D10,B,W,B,W11D14,B,W,B"
    ",B,B,W12A4,W,W,W,W,W,W,W,W"
    ",B,W13D12,B,W,B,W,B,W,B,W,B"
    ",W14A11,W,W,W,W,W,W,B,W15A8,W,W"
    ",B,W,B,W,B,W,B,W16D7,B,W,B"
    ",W17A13,W,W,W,W,B,W18A6,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B";

// Side 13, template 0: 24 answers.
const char* const kT1_0 =
    ",B,W1D18,B,B,B,W2D21,B,W3D23,B,B,B,W4D6,B"
    ",W5A20,W,W,B,W6A22,W,W,W,W,B,W7A7,W,W"
    ",B,W,B,B,B,W,B,W,B,W8D4,B,W,B"
    ",W9A19,W,W,B,W10A24,W,W,B,W11A5,W,W,W,W"
    ",B,W,B,W12D13,B,W,B,W13D2,B,W,B,W,B"
    ",W14A1,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,W15D8,B"
    ",B,B,W16A17,W,W,B,W17A3,W,W,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,W18A16,W,W,B,W19A12,W,W,B,W20A9,W,W"
    ",B,W21D15,B,W,B,B,B,W,B,W22D11,B,W,B"
    ",W23A14,W,W,W,W,B,W24A10,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,B,B";

// Side 13, template 1: 24 answers.
const char* const kT1_1 =
    ",B,B,B,W1D1,B,W2D21,B,W3D12,B,B,B,B,B"
    ",B,B,W4A11,W,W,W,W,W,W,B,B,B,B"
    ",B,W5D23,B,W,B,W,B,W,B,W6D14,B,B,B"
    ",W7A22,W,W,W,W,B,W8A13,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W9D16,B"
    ",B,B,W10A24,W,W,B,B,B,W11A15,W,W,W,W"
    ",B,W12D8,B,W,B,W13D3,B,W14D10,B,W,B,W,B"
    ",W15A2,W,W,W,W,W,W,W,W,B,W16A20,W,W"
    ",B,W,B,W,B,W,B,W,B,W17D18,B,W,B"
    ",W18A9,W,W,B,W19A7,W,W,B,W20A17,W,W,W,W"
    ",B,W,B,W21D6,B,W,B,W22D5,B,W,B,W,B"
    ",B,B,W23A4,W,W,W,W,W,W,B,W24A19,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B";

// Side 13, template 2: 24 answers.
const char* const kT1_2 =
    ",B,W1D13,B,B,B,B,B,B,B,W2D9,B,W3D4,B"
    ",W4A14,W,W,B,B,B,B,B,W5A8,W,W,W,W"
    ",B,W,B,W6D11,B,B,B,W7D6,B,W,B,W,B"
    ",W8A12,W,W,W,W,B,W9A7,W,W,B,W10A10,W,W"
    ",B,W,B,W,B,W11D22,B,W,B,W12D2,B,W,B"
    ",B,B,W13A3,W,W,W,W,W,W,W,W,W,W"
    ",B,W14D16,B,W,B,W,B,W,B,W,B,W,B"
    ",W15A15,W,W,W,W,B,W16A5,W,W,W,W,W,W"
    ",B,W,B,W,B,W17D18,B,W,B,W,B,W,B"
    ",W18A21,W,W,B,W19A19,W,W,B,W20A23,W,W,B,B"
    ",B,W,B,W21D20,B,W,B,B,B,W,B,W22D24,B"
    ",W23A17,W,W,W,W,W,W,B,W24A1,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 13, template 3: 24 answers.
const char* const kT1_3 =
    ",B,B,B,W1D7,B,W2D9,B,B,B,W3D18,B,W4D22,B"
    ",B,B,W5A8,W,W,W,W,B,W6A21,W,W,W,W"
    ",B,W7D4,B,W,B,W,B,W8D20,B,W,B,W,B"
    ",W9A6,W,W,W,W,B,W10A19,W,W,W,W,B,B"
    ",B,W,B,W,B,W11D11,B,W,B,W,B,W12D16,B"
    ",W13A10,W,W,B,W14A12,W,W,B,W15A17,W,W,W,W"
    ",B,W,B,W16D2,B,W,B,W17D13,B,W,B,W,B"
    ",W18A3,W,W,W,W,W,W,W,W,B,B,W,B"
    ",B,W,B,W,B,W,B,W,B,W19D14,B,W,B"
    ",W20A5,W,W,W,W,B,B,B,W21A15,W,W,W,W"
    ",B,W,B,W,B,W22D23,B,W23D24,B,W,B,W,B"
    ",B,B,W24A1,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B";

// Side 13, template 4: 24 answers.
const char* const kT1_4 =
    ",B,W1D6,B,W2D4,B,B,B,W3D18,B,W4D16,B,W5D19,B"
    ",W6A5,W,W,W,W,B,W7A17,W,W,W,W,W,W"
    ",B,W,B,W,B,W8D2,B,W,B,W,B,W,B"
    ",B,B,W9A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W10D7,B,W,B,W,B,W,B,W,B,W11D21,B"
    ",W12A3,W,W,W,W,W,W,B,W13A20,W,W,W,W"
    ",B,W,B,W,B,W,B,W14D11,B,W,B,W,B"
    ",W15A8,W,W,B,W16A10,W,W,W,W,B,W17A23,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B"
    ",W18A9,W,W,B,B,B,W19A15,W,W,B,W20A24,W,W"
    ",B,W,B,W21D13,B,W22D14,B,W,B,B,B,W,B"
    ",B,B,W23A12,W,W,W,W,W,W,B,W24A22,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B";

// Side 13, template 5: 23 answers.
const char* const kT1_5 =
    ",B,B,B,W1D5,B,W2D3,B,B,B,W3D1,B,W4D9,B"
    ",B,B,W5A4,W,W,W,W,B,W6A8,W,W,W,W"
    ",B,W7D18,B,W,B,W,B,W8D7,B,W,B,W,B"
    ",B,W,B,B,W9A2,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W10D11,B"
    ",W11A19,W,W,B,W12A6,W,W,B,W13A12,W,W,W,W"
    ",B,W,B,W14D16,B,W,B,B,B,W,B,W,B"
    ",W15A17,W,W,W,W,B,B,B,W16A10,W,W,W,W"
    ",B,W,B,W,B,W17D22,B,W18D14,B,W,B,W,B"
    ",B,B,W19A15,W,W,W,W,W,W,B,W20A23,W,W"
    ",B,W21D21,B,W,B,W,B,W,B,B,B,W,B"
    ",W22A20,W,W,W,W,B,W23A13,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,B,B,W,B";

// Side 13, template 6: 26 answers.
const char* const kT1_6 =
    ",B,W1D14,B,W2D16,B,B,B,W3D8,B,W4D6,B,B,B"
    ",W5A15,W,W,W,W,B,W6A7,W,W,W,W,B,B"
    ",B,W,B,W,B,W7D12,B,W,B,W,B,W8D4,B"
    ",W9A13,W,W,W,W,W,W,B,W10A5,W,W,W,W"
    ",B,W,B,W,B,W,B,W11D10,B,W,B,W,B"
    ",W12A17,W,W,B,W13A11,W,W,W,W,B,W14A9,W,W"
    ",B,W,B,W15D21,B,W,B,W,B,W16D2,B,W,B"
    ",B,B,W17A22,W,W,B,W18A3,W,W,W,W,W,W"
    ",B,W19D23,B,W,B,W20D19,B,W,B,W,B,W,B"
    ",W21A20,W,W,W,W,W,W,B,W22A18,W,W,B,B"
    ",B,W,B,W,B,W,B,W23D25,B,W,B,W24D26,B"
    ",W25A24,W,W,B,W26A1,W,W,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B";

// Side 13, template 7: 22 answers.
const char* const kT1_7 =
    ",B,B,B,W1D4,B,W2D6,B,B,B,W3D20,B,W4D22,B"
    ",B,B,W5A5,W,W,W,W,B,W6A21,W,W,W,W"
    ",B,W7D2,B,W,B,W,B,W8D8,B,W,B,W,B"
    ",W9A3,W,W,W,W,B,W10A19,W,W,W,W,B,B"
    ",B,W,B,W,B,W11D10,B,W,B,W,B,W12D15,B"
    ",W13A1,W,W,W,W,W,W,W,W,B,W14A18,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B"
    ",W15A7,W,W,B,W16A9,W,W,W,W,W,W,W,W"
    ",B,W,B,W17D12,B,W,B,W,B,B,B,W,B"
    ",B,B,W18A11,W,W,W,W,B,W19A16,W,W,W,W"
    ",B,W20D14,B,W,B,W,B,B,B,B,B,W,B"
    ",W21A13,W,W,W,W,B,W22A17,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,B,B,B,B,W,B";

// Side 13, template 8: 23 answers.
const char* const kT1_8 =
    ",B,W1D23,B,W2D22,B,W3D2,B,W4D21,B,W5D18,B,B,B"
    ",W6A1,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,W7D20,B"
    ",B,W,B,B,W8A17,W,W,B,W9A19,W,W,W,W"
    ",B,W,B,W10D13,B,W,B,W11D4,B,W,B,W,B"
    ",B,B,W12A3,W,W,W,W,W,W,B,B,B,B"
    ",B,W13D15,B,W,B,W,B,W,B,W14D8,B,W15D6,B"
    ",W16A14,W,W,W,W,B,W17A5,W,W,W,W,W,W"
    ",B,W,B,W,B,W18D10,B,W,B,W,B,W,B"
    ",W19A16,W,W,B,W20A9,W,W,W,W,B,W21A7,W,W"
    ",B,W,B,W22D12,B,W,B,W,B,B,B,W,B"
    ",B,B,W23A11,W,W,W,W,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,B,B,B,B,B,B";

// Side 13, template 9: 23 answers.
const char* const kT1_9 =
    ",B,B,B,B,B,W1D1,B,W2D3,B,B,B,W3D19,B"
    ",B,B,B,B,W4A2,W,W,W,W,B,W5A20,W,W"
    ",B,W6D12,B,W7D14,B,W,B,W,B,W8D5,B,W,B"
    ",W9A13,W,W,W,W,B,W10A4,W,W,W,W,W,W"
    ",B,W,B,W,B,W11D7,B,W,B,W,B,W,B"
    ",W12A11,W,W,W,W,W,W,B,W13A18,W,W,W,W"
    ",B,W,B,W,B,W,B,W14D17,B,W,B,W,B"
    ",B,W,B,B,W15A6,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W16D22,B"
    ",W17A15,W,W,B,W18A16,W,W,B,W19A21,W,W,W,W"
    ",B,W,B,W20D10,B,W,B,W21D9,B,W,B,W,B"
    ",B,B,W22A8,W,W,W,W,W,W,B,W23A23,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B";

// Side 13, template 10: 23 answers.
const char* const kT1_10 =
    ",B,B,B,W1D1,B,W2D22,B,W3D3,B,B,B,W4D20,B"
    ",B,B,W5A2,W,W,W,W,W,W,B,W6A21,W,W"
    ",B,B,B,W,B,W,B,W,B,W7D5,B,W,B"
    ",B,B,W8A23,W,W,B,W9A4,W,W,W,W,W,W"
    ",B,W10D14,B,W,B,B,B,W,B,W,B,W,B"
    ",W11A15,W,W,W,W,B,B,B,W12A19,W,W,B,B"
    ",B,W,B,W,B,B,B,W13D10,B,W,B,W14D7,B"
    ",W15A16,W,W,W,W,B,W16A6,W,W,W,W,W,W"
    ",B,W,B,W,B,W17D12,B,W,B,W,B,W,B"
    ",W18A17,W,W,B,W19A11,W,W,W,W,B,W20A8,W,W"
    ",B,W,B,W21D18,B,W,B,W,B,B,B,W,B"
    ",W22A13,W,W,W,W,W,W,B,W23A9,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,B,B,W,B";

// Side 13, template 11: 24 answers.
const char* const kT1_11 =
    ",B,W1D1,B,W2D23,B,B,B,W3D7,B,W4D5,B,W5D8,B"
    ",W6A22,W,W,W,W,B,W7A6,W,W,W,W,W,W"
    ",B,W,B,W,B,W8D3,B,W,B,W,B,W,B"
    ",W9A24,W,W,B,W10A4,W,W,W,W,W,W,B,B"
    ",B,W,B,W11D21,B,W,B,W,B,W,B,W12D10,B"
    ",W13A2,W,W,W,W,W,W,B,W14A9,W,W,W,W"
    ",B,W,B,W,B,W,B,W15D12,B,W,B,W,B"
    ",B,B,B,B,B,B,W16A18,W,W,B,W17A20,W,W"
    ",B,B,B,W18D14,B,W19D17,B,W,B,B,B,W,B"
    ",B,B,W20A13,W,W,W,W,W,W,B,B,W,B"
    ",B,W21D16,B,W,B,W,B,W,B,W22D19,B,W,B"
    ",W23A15,W,W,W,W,B,W24A11,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 13, template 12: 21 answers.
const char* const kT1_12 =
    ",B,B,B,B,B,B,B,B,B,W1D11,B,W2D13,B"
    ",B,B,B,B,B,B,B,B,W3A12,W,W,W,W"
    ",B,B,B,W4D7,B,W5D20,B,W6D9,B,W,B,W,B"
    ",B,B,W7A8,W,W,W,W,W,W,W,W,B,B"
    ",B,W8D1,B,W,B,W,B,W,B,W,B,W9D14,B"
    ",W10A6,W,W,W,W,B,W11A10,W,W,W,W,W,W"
    ",B,W,B,W,B,W12D17,B,W,B,W,B,W,B"
    ",W13A21,W,W,B,W14A16,W,W,W,W,B,W15A15,W,W"
    ",B,W,B,W16D3,B,W,B,W,B,W17D19,B,W,B"
    ",W18A4,W,W,W,W,B,W19A18,W,W,W,W,B,B"
    ",B,W,B,W,B,W20D5,B,W,B,W,B,B,B"
    ",W21A2,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W,B,B,B,B,B,B,B";

// Side 13, template 13: 26 answers.
const char* const kT1_13 =
    ",B,W1D15,B,B,B,W2D25,B,W3D23,B,W4D26,B,W5D2,B"
    ",W6A16,W,W,B,W7A1,W,W,W,W,W,W,W,W"
    ",B,W,B,W8D13,B,W,B,W,B,W,B,W,B"
    ",W9A14,W,W,W,W,B,W10A24,W,W,B,W11A22,W,W"
    ",B,W,B,W,B,W12D6,B,W,B,W13D4,B,W,B"
    ",B,B,W14A12,W,W,W,W,B,W15A3,W,W,W,W"
    ",B,W16D8,B,W,B,W,B,W17D18,B,W,B,W,B"
    ",W18A10,W,W,B,W19A5,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W20D20,B"
    ",W21A9,W,W,B,W22A17,W,W,B,W23A19,W,W,W,W"
    ",B,W,B,W24D11,B,W,B,B,B,W,B,W,B"
    ",W25A7,W,W,W,W,W,W,B,W26A21,W,W,B,B"
    ",B,W,B,W,B,W,B,B,B,W,B,B,B";

// Side 13, template 14: 24 answers.
const char* const kT1_14 =
    ",B,W1D14,B,B,B,W2D5,B,W3D3,B,B,B,W4D1,B"
    ",W5A15,W,W,B,W6A4,W,W,W,W,B,W7A24,W,W"
    ",B,W,B,W8D12,B,W,B,W,B,B,B,W,B"
    ",W9A13,W,W,W,W,B,W10A6,W,W,B,W11A23,W,W"
    ",B,W,B,W,B,B,B,W,B,W12D7,B,W,B"
    ",B,B,W13A16,W,W,B,W14A2,W,W,W,W,W,W"
    ",B,W15D17,B,W,B,W16D10,B,W,B,W,B,W,B"
    ",W17A11,W,W,W,W,W,W,B,W18A8,W,W,W,W"
    ",B,W,B,W,B,W,B,W19D21,B,W,B,W,B"
    ",W20A20,W,W,B,W21A9,W,W,W,W,W,W,B,B"
    ",B,W,B,W22D19,B,W,B,W,B,W,B,B,B"
    ",W23A18,W,W,W,W,B,W24A22,W,W,B,B,B,B"
    ",B,W,B,W,B,B,B,W,B,B,B,B,B";

// Side 15, template 0: 27 answers.
const char* const kT2_0 =
    ",B,W1D24,B,W2D26,B,B,B,W3D7,B,W4D4,B,W5D6,B,B,B"
    ",W6A25,W,W,W,W,B,W7A5,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W8D22,B,W,B,W,B,W,B,W9D2,B"
    ",W10A23,W,W,W,W,W,W,B,W11A3,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W12D12,B,W,B,W,B,W,B"
    ",W13A27,W,W,B,W14A21,W,W,W,W,B,B,W,B,W,B"
    ",B,W,B,B,B,W,B,W,B,W15D20,B,W,B,W,B"
    ",B,B,B,B,B,B,W16A19,W,W,W,W,B,W17A11,W,W"
    ",B,W18D16,B,W19D18,B,B,B,W,B,W,B,W20D9,B,W,B"
    ",B,W,B,W,B,B,W21A1,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W22D14,B,W,B,W,B,W,B,W,B"
    ",W23A13,W,W,W,W,W,W,W,W,B,W24A8,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",W25A17,W,W,B,W26A15,W,W,B,W27A10,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,B,B,B,B,W,B,B,B";

// Side 15, template 1: 26 answers.
const char* const kT2_1 =
    ",B,W1D24,B,B,B,W2D9,B,W3D7,B,B,B,W4D4,B,W5D6,B"
    ",B,W,B,B,W6A8,W,W,W,W,B,W7A5,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W8D2,B,W,B,W,B"
    ",W9A26,W,W,W,W,B,W10A3,W,W,W,W,W,W,W,W"
    ",B,W,B,B,B,B,B,W,B,W,B,W,B,W,B"
    ",W11A25,W,W,B,B,B,B,B,W12A17,W,W,B,B,B,B"
    ",B,W,B,W13D22,B,B,B,B,B,W,B,W14D16,B,W15D11,B"
    ",W16A23,W,W,W,W,B,B,B,W17A10,W,W,W,W,W,W"
    ",B,W,B,W,B,W18D18,B,W19D20,B,W,B,W,B,W,B"
    ",B,B,W20A1,W,W,W,W,W,W,W,W,B,W21A15,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W22D13,B,W,B"
    ",B,B,B,B,W23A19,W,W,W,W,B,W24A12,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,B,B,W25A21,W,W,W,W,B,W26A14,W,W,B,B"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,B,B";

// Side 15, template 2: 29 answers.
const char* const kT2_2 =
    ",B,B,B,W1D9,B,W2D11,B,B,B,W3D26,B,W4D24,B,B,B"
    ",B,B,W5A10,W,W,W,W,B,W6A25,W,W,W,W,B,B"
    ",B,W7D7,B,W,B,W,B,W8D13,B,W,B,W,B,W9D20,B"
    ",W10A8,W,W,W,W,B,W11A16,W,W,B,W12A23,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W13D15,B,W,B,W,B"
    ",W14A12,W,W,B,B,B,W15A14,W,W,W,W,B,W16A28,W,W"
    ",B,W,B,W17D5,B,W18D3,B,W,B,W,B,W19D22,B,W,B"
    ",W20A4,W,W,W,W,W,W,W,W,B,W21A21,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W22A6,W,W,W,W,B,B,B,B,B,W23A27,W,W"
    ",B,B,B,W,B,W,B,W24D1,B,B,B,W25D18,B,W,B"
    ",B,B,W26A2,W,W,W,W,W,W,B,W27A19,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W28D29,B,W,B,W,B"
    ",B,B,B,B,B,B,W29A17,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 15, template 3: 28 answers.
const char* const kT2_3 =
    ",B,W1D7,B,B,B,W2D27,B,W3D1,B,B,B,B,B,W4D19,B"
    ",W5A8,W,W,B,W6A26,W,W,W,W,B,B,B,W7A20,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W8D17,B,W,B"
    ",W9A9,W,W,B,W10A28,W,W,W,W,B,W11A18,W,W,W,W"
    ",B,W,B,W12D5,B,W,B,W,B,W13D15,B,W,B,W,B"
    ",W14A6,W,W,W,W,B,W15A16,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W16D3,B,W,B,W,B,W,B,B,B"
    ",B,B,W17A2,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W18D10,B,W,B,W,B,W,B,W,B,W19D22,B,B,B"
    ",W20A4,W,W,W,W,W,W,B,W21A21,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W22D13,B,W,B,W,B,W23D24,B"
    ",W24A11,W,W,B,W25A12,W,W,W,W,B,W26A23,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W27A14,W,W,W,W,W,W,W,W,B,W28A25,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,B,B,W,B";

// Side 15, template 4: 27 answers.
const char* const kT2_4 =
    ",B,W1D24,B,W2D26,B,B,B,B,B,B,B,B,B,W3D13,B"
    ",W4A25,W,W,W,W,B,B,B,B,B,W5A14,W,W,W,W"
    ",B,W,B,W,B,B,B,B,B,W6D10,B,B,B,W,B"
    ",W7A27,W,W,B,B,B,B,B,W8A12,W,W,B,W9A15,W,W"
    ",B,W,B,W10D21,B,B,B,W11D2,B,W,B,W12D11,B,W,B"
    ",W13A23,W,W,W,W,B,W14A9,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W15D22,B,W,B,W,B,W,B,W,B"
    ",B,B,W16A1,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,W,B,W,B,W17D6,B"
    ",B,B,W18A20,W,W,W,W,W,W,B,B,B,W19A7,W,W"
    ",B,W20D17,B,W,B,W,B,W,B,W21D8,B,W22D4,B,W,B"
    ",B,W,B,B,B,B,W23A3,W,W,W,W,W,W,W,W"
    ",B,W,B,W24D19,B,W25D18,B,W,B,W,B,W,B,W,B"
    ",W26A16,W,W,W,W,W,W,W,W,B,W27A5,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,B,B";

// Side 15, template 5: 26 answers.
const char* const kT2_5 =
    ",B,B,B,B,B,B,B,B,B,W1D6,B,W2D3,B,W3D5,B"
    ",B,B,B,B,B,B,B,B,W4A4,W,W,W,W,W,W"
    ",B,B,B,W5D23,B,B,B,W6D1,B,W,B,W,B,W,B"
    ",B,B,W7A24,W,W,B,W8A26,W,W,B,W9A8,W,W,B,B"
    ",B,B,B,W,B,W10D25,B,W,B,B,B,W,B,B,B"
    ",B,B,W11A22,W,W,W,W,W,W,B,W12A7,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,W13D14,B,W,B,W14D9,B"
    ",B,B,B,B,B,B,W15A2,W,W,W,W,W,W,W,W"
    ",B,W16D21,B,W17D17,B,B,B,W,B,W,B,W,B,W,B"
    ",W18A20,W,W,W,W,B,W19A15,W,W,W,W,B,W20A13,W,W"
    ",B,W,B,W,B,W21D19,B,W,B,W,B,W22D11,B,W,B"
    ",B,B,W23A16,W,W,W,W,W,W,B,W24A10,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",W25A18,W,W,W,W,W,W,B,W26A12,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,B,B,B,B,W,B,B,B";

// Side 15, template 6: 31 answers.
const char* const kT2_6 =
    ",B,W1D26,B,B,B,B,B,B,B,W2D20,B,W3D30,B,W4D18,B"
    ",W5A27,W,W,B,B,B,B,B,W6A19,W,W,W,W,W,W"
    ",B,W,B,W7D24,B,B,B,W8D22,B,W,B,W,B,W,B"
    ",W9A25,W,W,W,W,B,W10A21,W,W,W,W,B,W11A31,W,W"
    ",B,W,B,W,B,W12D28,B,W,B,W,B,W13D1,B,W,B"
    ",B,B,W14A23,W,W,W,W,W,W,B,W15A17,W,W,W,W"
    ",B,W16D7,B,W,B,W,B,W,B,W17D12,B,W,B,W,B"
    ",W18A8,W,W,B,W19A29,W,W,B,W20A13,W,W,W,W,B,B"
    ",B,W,B,W21D5,B,W,B,W22D3,B,W,B,W,B,B,B"
    ",W23A6,W,W,W,W,B,W24A2,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W25D15,B"
    ",B,B,W26A9,W,W,B,W27A11,W,W,B,W28A14,W,W,W,W"
    ",B,W29D10,B,W,B,B,B,W,B,B,B,W,B,W,B"
    ",W30A4,W,W,W,W,W,W,W,W,B,B,B,W31A16,W,W"
    ",B,W,B,W,B,B,B,W,B,B,B,B,B,W,B";

// Side 15, template 7: 26 answers.
const char* const kT2_7 =
    ",B,B,B,W1D8,B,W2D13,B,W3D12,B,W4D4,B,W5D6,B,B,B"
    ",B,B,W6A5,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W7D10,B,W,B,W,B,W,B,W,B,W,B,B,B"
    ",W8A9,W,W,W,W,B,B,B,W9A7,W,W,W,W,B,B"
    ",B,W,B,W,B,W10D14,B,W11D2,B,W,B,W,B,B,B"
    ",W12A11,W,W,B,W13A3,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W14D16,B,W,B,W,B,W,B,W,B,B,B"
    ",B,B,W15A15,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W16D18,B,W,B,W,B,W,B,W17D23,B,W18D21,B,B,B"
    ",W19A17,W,W,W,W,B,W20A20,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W21D24,B,W,B,W,B,W,B,B,B"
    ",W22A19,W,W,B,W23A1,W,W,W,W,B,W24A22,W,W,B,B"
    ",B,W,B,W25D26,B,W,B,W,B,B,B,W,B,B,B"
    ",B,B,W26A25,W,W,W,W,B,B,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,B,B,B,B,B,B,B,B";

// Side 15, template 8: 30 answers.
const char* const kT2_8 =
    ",B,B,B,B,B,W1D21,B,W2D19,B,B,B,W3D17,B,W4D23,B"
    ",B,B,B,B,W5A20,W,W,W,W,B,W6A22,W,W,W,W"
    ",B,W7D2,B,B,B,W,B,W,B,W8D7,B,W,B,W,B"
    ",W9A5,W,W,B,B,B,W10A18,W,W,W,W,W,W,B,B"
    ",B,W,B,W11D4,B,B,B,W,B,W,B,W,B,W12D9,B"
    ",W13A3,W,W,W,W,B,B,B,W14A8,W,W,W,W,W,W"
    ",B,W,B,W,B,W15D24,B,W16D30,B,W,B,W,B,W,B"
    ",W17A1,W,W,W,W,W,W,W,W,W,W,B,W18A16,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W19D11,B,W,B"
    ",W20A6,W,W,B,W21A29,W,W,W,W,B,W22A10,W,W,W,W"
    ",B,W,B,W23D26,B,W,B,W,B,W24D13,B,W,B,W,B"
    ",B,B,W25A25,W,W,W,W,B,W26A14,W,W,W,W,B,B"
    ",B,W27D28,B,W,B,W,B,B,B,W,B,W,B,W28D15,B"
    ",W29A27,W,W,W,W,B,B,B,W30A12,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 15, template 9: 30 answers.
const char* const kT2_9 =
    ",B,W1D3,B,W2D1,B,B,B,W3D28,B,B,B,W4D18,B,W5D27,B"
    ",W6A4,W,W,W,W,B,W7A29,W,W,B,W8A26,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W9D20,B,W,B,W,B"
    ",W10A2,W,W,W,W,B,B,W,B,W,B,W,B,W,B"
    ",B,W,B,W,B,W11D16,B,W,B,W,B,W,B,W,B"
    ",W12A30,W,W,B,W13A17,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W14D6,B,W,B,W,B,W,B,W,B,W15D21,B"
    ",W16A5,W,W,W,W,W,W,B,W17A19,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W18D8,B,W,B,W,B,W,B"
    ",B,B,W19A15,W,W,B,W20A12,W,W,B,B,B,W21A24,W,W"
    ",B,W22D13,B,W,B,W23D10,B,W,B,B,B,W24D23,B,W,B"
    ",W25A7,W,W,W,W,W,W,W,W,B,W26A22,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W27D11,B,W,B,W,B"
    ",W28A14,W,W,B,W29A9,W,W,W,W,W,W,B,W30A25,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B";

// Side 15, template 10: 32 answers.
const char* const kT2_10 =
    ",B,W1D8,B,W2D6,B,W3D10,B,B,B,W4D32,B,W5D2,B,W6D31,B"
    ",W7A7,W,W,W,W,W,W,B,W8A30,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W9D4,B,W,B,W,B,W,B"
    ",W10A9,W,W,W,W,B,W11A15,W,W,B,W12A1,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W13D29,B,W,B,W14D16,B"
    ",B,B,W15A11,W,W,B,W16A3,W,W,W,W,W,W,W,W"
    ",B,W17D13,B,W,B,W18D14,B,W,B,W,B,W,B,W,B"
    ",W19A5,W,W,W,W,W,W,W,W,B,B,B,W20A28,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W21D18,B,W,B"
    ",B,B,W22A12,W,W,B,B,B,B,B,W23A17,W,W,W,W"
    ",B,W24D22,B,W,B,W25D24,B,B,B,W26D20,B,W,B,W,B"
    ",W27A23,W,W,B,W28A25,W,W,B,W29A19,W,W,W,W,B,B"
    ",B,W,B,W30D27,B,W,B,W31D26,B,W,B,W,B,B,B"
    ",W32A21,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B,B,B";

// Side 15, template 11: 30 answers.
const char* const kT2_11 =
    ",B,W1D28,B,W2D26,B,B,B,B,B,W3D22,B,W4D18,B,B,B"
    ",W5A27,W,W,W,W,B,B,B,W6A21,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W7D1,B,W,B,W,B,W8D20,B"
    ",B,B,W9A25,W,W,W,W,W,W,B,W10A19,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W11D23,B,W,B,W,B"
    ",B,B,W12A29,W,W,B,W13A17,W,W,W,W,W,W,B,B"
    ",B,W14D12,B,W,B,B,B,W,B,W,B,W,B,W15D8,B"
    ",W16A15,W,W,B,W17A24,W,W,W,W,W,W,B,W18A9,W,W"
    ",B,W,B,W19D14,B,B,B,W,B,W,B,W20D3,B,W,B"
    ",W21A13,W,W,W,W,B,W22A30,W,W,B,W23A7,W,W,W,W"
    ",B,W,B,W,B,W24D10,B,W,B,W25D5,B,W,B,W,B"
    ",W26A16,W,W,B,W27A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,W28D6,B"
    ",W29A11,W,W,W,W,W,W,B,W30A4,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,B,B,W,B,W,B,W,B";

// Side 15, template 12: 26 answers.
const char* const kT2_12 =
    ",B,B,B,W1D23,B,W2D24,B,W3D21,B,B,B,B,B,B,B"
    ",B,B,W4A22,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,W,B,W5D26,B,B,B,B,B"
    ",B,B,B,B,B,B,W6A25,W,W,W,W,B,B,B,B"
    ",B,B,B,W7D19,B,W8D12,B,W,B,W,B,W9D10,B,W10D7,B"
    ",B,B,W11A20,W,W,W,W,W,W,B,B,W,B,W,B"
    ",B,W12D14,B,W,B,W,B,W,B,W13D9,B,W,B,W,B"
    ",W14A13,W,W,W,W,W,W,B,W15A8,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W16D2,B,W,B,W,B,W,B"
    ",W17A18,W,W,B,W18A1,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W19D16,B,W,B,W,B,W,B,W,B,W,B"
    ",W20A15,W,W,W,W,B,W21A6,W,W,B,B,B,W22A11,W,W"
    ",B,W,B,W,B,B,B,W,B,W23D5,B,W24D4,B,W,B"
    ",B,B,W25A17,W,W,B,W26A3,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,B,B,W,B,W,B,W,B,B,B";

// Side 15, template 13: 29 answers.
const char* const kT2_13 =
    ",B,W1D25,B,B,B,B,B,B,B,W2D1,B,B,B,B,B"
    ",W3A26,W,W,B,B,B,B,B,W4A29,W,W,B,B,B,B"
    ",B,W,B,W5D23,B,B,B,W6D19,B,W,B,W7D17,B,B,B"
    ",W8A24,W,W,W,W,B,W9A18,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W10D21,B,W,B,W,B,W,B,W11D3,B"
    ",B,B,W12A22,W,W,W,W,B,W13A2,W,W,W,W,W,W"
    ",B,W14D13,B,W,B,W,B,W15D27,B,W,B,W,B,W,B"
    ",W16A14,W,W,B,W17A20,W,W,W,W,W,W,B,W18A16,W,W"
    ",B,W,B,W19D11,B,W,B,W,B,W,B,W20D5,B,W,B"
    ",W21A12,W,W,W,W,B,W22A28,W,W,B,W23A4,W,W,W,W"
    ",B,W,B,W,B,W24D9,B,W,B,W25D7,B,W,B,W,B"
    ",B,B,W26A10,W,W,W,W,B,W27A6,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W28D15,B,W,B,W,B,B,B"
    ",B,B,B,B,W29A8,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,W,B,W,B,W,B,B,B,B,B";

// Side 15, template 14: 30 answers.
const char* const kT2_14 =
    ",B,W1D6,B,B,B,W2D3,B,W3D5,B,B,B,B,B,B,B"
    ",W4A7,W,W,B,W5A4,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W6D1,B,W,B,W,B,B,B,B,B,W7D15,B"
    ",W8A2,W,W,W,W,W,W,B,B,B,B,B,W9A16,W,W"
    ",B,W,B,W,B,W,B,W10D17,B,W11D18,B,W12D13,B,W,B"
    ",B,B,W13A30,W,W,B,W14A14,W,W,W,W,W,W,W,W"
    ",B,W15D28,B,W,B,B,B,W,B,W,B,W,B,W,B"
    ",W16A27,W,W,W,W,B,B,B,B,B,W17A24,W,W,B,B"
    ",B,W,B,W,B,B,B,W18D21,B,W19D20,B,W,B,B,B"
    ",B,B,W20A29,W,W,B,W21A19,W,W,W,W,W,W,B,B"
    ",B,W22D9,B,W,B,W23D11,B,W,B,W,B,W,B,W24D23,B"
    ",W25A8,W,W,W,W,W,W,B,B,B,W26A22,W,W,W,W"
    ",B,W,B,W,B,W,B,W27D25,B,W28D26,B,W,B,W,B"
    ",W29A10,W,W,B,W30A12,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,B,B";

// Side 17, template 0: 40 answers.
const char* const kT3_0 =
    ",B,B,B,B,B,B,B,B,B,W1D30,B,W2D34,B,B,B,W3D12,B"
    ",B,B,B,B,B,B,B,B,W4A33,W,W,W,W,B,W5A13,W,W"
    ",B,W6D22,B,B,B,B,B,W7D32,B,W,B,W,B,W8D10,B,W,B"
    ",W9A23,W,W,B,B,B,W10A31,W,W,W,W,B,W11A11,W,W,W,W"
    ",B,W,B,W12D20,B,W13D24,B,W,B,W,B,B,B,W,B,W,B"
    ",W14A21,W,W,W,W,W,W,B,W15A35,W,W,B,W16A14,W,W,B,B"
    ",B,W,B,W,B,W,B,W17D18,B,W,B,B,B,W,B,W18D8,B"
    ",B,B,W19A25,W,W,B,W20A29,W,W,W,W,B,W21A9,W,W,W,W"
    ",B,W22D26,B,W,B,W23D28,B,W,B,W,B,B,B,W,B,W,B"
    ",W24A19,W,W,W,W,W,W,W,W,B,B,B,B,B,W25A15,W,W"
    ",B,W,B,W,B,W,B,W,B,W26D2,B,B,B,W27D4,B,W,B"
    ",W28A27,W,W,B,B,B,W29A17,W,W,W,W,B,W30A7,W,W,W,W"
    ",B,W,B,W31D38,B,W32D36,B,W,B,W,B,W33D16,B,W,B,W,B"
    ",B,B,W34A37,W,W,W,W,B,W35A3,W,W,W,W,W,W,B,B"
    ",B,W36D39,B,W,B,W,B,W37D40,B,W,B,W,B,W,B,W38D6,B"
    ",W39A1,W,W,W,W,W,W,W,W,W,W,B,W40A5,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 17, template 1: 37 answers.
const char* const kT3_1 =
    ",B,W1D25,B,B,B,W2D23,B,B,B,B,B,W3D35,B,W4D37,B,B,B"
    ",W5A26,W,W,B,W6A32,W,W,B,B,B,W7A36,W,W,W,W,B,B"
    ",B,W,B,W8D27,B,W,B,B,B,W9D1,B,W,B,W,B,W10D3,B"
    ",W11A24,W,W,W,W,W,W,B,W12A34,W,W,W,W,B,W13A7,W,W"
    ",B,W,B,W,B,W,B,W14D33,B,W,B,W,B,W15D5,B,W,B"
    ",B,B,B,B,W16A22,W,W,W,W,W,W,B,W17A4,W,W,W,W"
    ",B,B,B,W18D29,B,W,B,W,B,W,B,W19D8,B,W,B,W,B"
    ",B,B,W20A28,W,W,W,W,B,W21A2,W,W,W,W,W,W,W,W"
    ",B,W22D31,B,W,B,W,B,W23D15,B,W,B,W,B,W,B,W,B"
    ",W24A30,W,W,W,W,B,W25A16,W,W,W,W,B,W26A6,W,W,B,B"
    ",B,W,B,W,B,W27D10,B,W,B,W,B,W28D17,B,W,B,B,B"
    ",B,W,B,B,W29A9,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W30D12,B,W,B,W,B,W,B,W,B,W31D19,B,B,B"
    ",B,B,W32A13,W,W,W,W,B,B,B,W33A18,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W34D14,B,B,B,W,B,W,B,W35D21,B"
    ",B,B,W36A11,W,W,W,W,W,W,B,B,B,W37A20,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,W,B,W,B";

// Side 17, template 2: 40 answers.
const char* const kT3_2 =
    ",B,W1D28,B,W2D26,B,B,B,B,B,W3D3,B,W4D12,B,B,B,W5D7,B"
    ",W6A27,W,W,W,W,B,B,B,W7A11,W,W,W,W,B,W8A8,W,W"
    ",B,W,B,W,B,B,B,W9D10,B,W,B,W,B,W10D5,B,W,B"
    ",B,B,W11A29,W,W,B,W12A9,W,W,W,W,B,W13A6,W,W,W,W"
    ",B,W14D17,B,W,B,W15D15,B,W,B,W,B,W16D1,B,W,B,W,B"
    ",W17A16,W,W,W,W,W,W,B,W18A4,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W19D13,B,W,B,W,B,W,B,W20D36,B"
    ",W21A25,W,W,B,W22A2,W,W,W,W,W,W,W,W,B,W23A39,W,W"
    ",B,W,B,W24D19,B,W,B,W,B,W,B,W,B,W25D40,B,W,B"
    ",W26A18,W,W,W,W,B,W27A14,W,W,B,W28A35,W,W,W,W,W,W"
    ",B,W,B,W,B,W29D24,B,W,B,W30D31,B,W,B,W,B,W,B"
    ",B,B,W31A23,W,W,W,W,B,W32A32,W,W,W,W,B,W33A37,W,W"
    ",B,W34D21,B,W,B,W,B,W35D34,B,W,B,W,B,B,B,W,B"
    ",W36A20,W,W,W,W,B,W37A30,W,W,W,W,W,W,B,W38A38,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,B,B,W,B"
    ",W39A22,W,W,W,W,B,W40A33,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,B,B,B,B,B,B";

// Side 17, template 3: 40 answers.
const char* const kT3_3 =
    ",B,W1D5,B,B,B,W2D34,B,W3D32,B,B,B,W4D27,B,B,B,W5D29,B"
    ",W6A9,W,W,B,W7A31,W,W,W,W,W,W,W,W,B,W8A30,W,W"
    ",B,W,B,W9D7,B,W,B,W,B,B,B,W,B,W10D25,B,W,B"
    ",W11A6,W,W,W,W,B,W12A33,W,W,B,W13A28,W,W,W,W,W,W"
    ",B,W,B,W,B,W14D3,B,W,B,W15D35,B,W,B,W,B,W,B"
    ",W16A8,W,W,B,W17A12,W,W,B,W18A26,W,W,W,W,W,W,W,W"
    ",B,W,B,W19D1,B,W,B,B,B,W,B,W,B,W,B,W,B"
    ",W20A4,W,W,W,W,W,W,B,W21A36,W,W,B,W22A37,W,W,B,B"
    ",B,W,B,W,B,W,B,W23D11,B,W,B,W24D18,B,W,B,W25D20,B"
    ",B,B,W26A10,W,W,W,W,W,W,B,W27A19,W,W,W,W,W,W"
    ",B,W28D13,B,W,B,W,B,W,B,W29D39,B,W,B,W,B,W,B"
    ",W30A2,W,W,W,W,W,W,B,W31A38,W,W,W,W,B,W32A24,W,W"
    ",B,W,B,W,B,W,B,W33D16,B,W,B,W,B,B,B,W,B"
    ",W34A14,W,W,W,W,B,W35A17,W,W,W,W,W,W,B,W36A23,W,W"
    ",B,W,B,W,B,W37D40,B,W,B,W,B,W,B,W38D22,B,W,B"
    ",B,B,W39A15,W,W,W,W,W,W,B,B,B,W40A21,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,W,B,W,B";

// Side 17, template 4: 42 answers.
const char* const kT3_4 =
    ",B,W1D32,B,W2D25,B,W3D23,B,W4D31,B,B,B,B,B,W5D40,B,W6D42,B"
    ",W7A24,W,W,W,W,W,W,W,W,B,B,B,W8A41,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W9D38,B,W10D1,B,W,B,W,B"
    ",B,B,W11A27,W,W,W,W,B,W12A37,W,W,W,W,W,W,B,B"
    ",B,W13D28,B,W,B,W,B,B,B,W,B,W,B,W,B,W14D34,B"
    ",W15A26,W,W,W,W,W,W,B,W16A39,W,W,W,W,B,W17A35,W,W"
    ",B,W,B,W,B,W,B,W18D21,B,W,B,W,B,W19D36,B,W,B"
    ",W20A29,W,W,B,W21A22,W,W,W,W,B,W22A33,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W23D3,B,W,B,W,B,W,B"
    ",W24A30,W,W,B,B,B,W25A2,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W26D7,B,W27D9,B,W,B,W,B,W,B,W28D17,B,W29D15,B"
    ",B,B,W30A8,W,W,W,W,B,W31A20,W,W,B,W32A16,W,W,W,W"
    ",B,W33D11,B,W,B,W,B,W34D5,B,W,B,W35D13,B,W,B,W,B"
    ",W36A10,W,W,W,W,B,W37A4,W,W,W,W,W,W,B,W38A18,W,W"
    ",B,W,B,W,B,W39D12,B,W,B,W,B,W,B,W40D19,B,W,B"
    ",W41A6,W,W,W,W,W,W,W,W,B,W42A14,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 17, template 5: 40 answers.
const char* const kT3_5 =
    ",B,W1D29,B,W2D21,B,W3D28,B,W4D19,B,B,B,B,B,B,B,B,B"
    ",W5A20,W,W,W,W,W,W,W,W,B,B,B,B,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W6D13,B,W7D17,B,B,B,W8D15,B"
    ",B,B,W9A27,W,W,B,W10A18,W,W,W,W,W,W,B,W11A16,W,W"
    ",B,B,B,W,B,W12D26,B,W,B,W,B,W,B,W13D30,B,W,B"
    ",B,B,W14A25,W,W,W,W,B,W15A14,W,W,W,W,W,W,W,W"
    ",B,W16D23,B,W,B,W,B,W17D3,B,W,B,W,B,W,B,W,B"
    ",W18A22,W,W,W,W,B,W19A12,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W20D10,B,W,B,W,B,W21D31,B,W22D35,B,W23D33,B"
    ",W24A24,W,W,B,W25A11,W,W,W,W,B,W26A32,W,W,W,W,W,W"
    ",B,W,B,W27D5,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,W28A4,W,W,W,W,W,W,B,W29A36,W,W,B,W30A34,W,W"
    ",B,W31D9,B,W,B,W,B,W,B,W32D37,B,W,B,W33D1,B,W,B"
    ",W34A8,W,W,W,W,B,W35A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W36D7,B,W,B,W,B,W,B,W,B,W37D40,B"
    ",B,B,W38A6,W,W,W,W,B,W39A38,W,W,B,W40A39,W,W,W,W"
    ",B,B,B,W,B,W,B,B,B,W,B,B,B,W,B,W,B";

// Side 17, template 6: 33 answers.
const char* const kT3_6 =
    ",B,B,B,W1D13,B,W2D15,B,B,B,B,B,B,B,B,B,B,B"
    ",B,B,W3A14,W,W,W,W,B,B,B,B,B,B,B,B,B,B"
    ",B,W4D11,B,W,B,W,B,W5D7,B,W6D17,B,W7D25,B,W8D26,B,B,B"
    ",W9A12,W,W,W,W,B,W10A16,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,W11D21,B"
    ",B,W,B,B,B,B,B,W,B,W,B,B,B,W,B,W,B"
    ",B,W,B,W12D9,B,B,B,W,B,W,B,W13D19,B,W,B,W,B"
    ",W14A10,W,W,W,W,B,W15A18,W,W,W,W,W,W,B,W16A23,W,W"
    ",B,W,B,W,B,W17D1,B,W,B,W,B,W,B,W18D24,B,W,B"
    ",B,B,W19A8,W,W,W,W,W,W,B,W20A20,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W21D27,B,W,B,W,B,W,B"
    ",B,B,B,B,W22A6,W,W,W,W,W,W,B,B,B,W23A22,W,W"
    ",B,W24D3,B,W25D5,B,W,B,W,B,W,B,W26D31,B,W27D29,B,W,B"
    ",W28A2,W,W,W,W,W,W,B,W29A28,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W30D33,B,W,B,W,B,W,B,B,B"
    ",W31A4,W,W,B,W32A32,W,W,W,W,B,W33A30,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W,B,B,B";

// Side 17, template 7: 40 answers.
const char* const kT3_7 =
    ",B,W1D10,B,W2D9,B,W3D7,B,B,B,W4D12,B,W5D21,B,W6D14,B,W7D20,B"
    ",W8A8,W,W,W,W,W,W,B,W9A13,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W10D22,B,W,B,W,B,W,B,W,B"
    ",B,W,B,B,W11A11,W,W,W,W,W,W,B,W12A19,W,W,B,B"
    ",B,W,B,W13D3,B,W,B,W,B,W,B,W14D18,B,W,B,W15D16,B"
    ",B,B,W16A6,W,W,W,W,B,B,B,W17A15,W,W,W,W,W,W"
    ",B,W18D5,B,W,B,W,B,W19D39,B,W20D1,B,W,B,W,B,W,B"
    ",W21A4,W,W,W,W,B,W22A38,W,W,W,W,B,B,B,W23A17,W,W"
    ",B,W,B,W,B,W24D24,B,W,B,W,B,B,B,W25D31,B,W,B"
    ",B,B,W26A23,W,W,W,W,B,W27A40,W,W,B,W28A32,W,W,B,B"
    ",B,B,B,W,B,W,B,W29D25,B,W,B,B,B,W,B,W30D29,B"
    ",B,B,W31A2,W,W,W,W,W,W,W,W,B,W32A30,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W33D27,B,W,B,W,B"
    ",B,B,B,B,B,B,W34A26,W,W,W,W,W,W,B,W35A33,W,W"
    ",B,B,B,W36D36,B,W37D37,B,W,B,W,B,W,B,W38D34,B,W,B"
    ",B,B,W39A35,W,W,W,W,W,W,B,W40A28,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 17, template 8: 38 answers.
const char* const kT3_8 =
    ",B,B,B,W1D3,B,W2D7,B,W3D1,B,B,B,W4D18,B,W5D20,B,W6D21,B"
    ",B,B,W7A2,W,W,W,W,W,W,B,W8A19,W,W,W,W,W,W"
    ",B,W9D5,B,W,B,W,B,W,B,W10D36,B,W,B,W,B,W,B"
    ",W11A4,W,W,W,W,B,W12A17,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W13D15,B,W,B,W,B,W,B,W14D23,B,W15D34,B"
    ",W16A6,W,W,B,W17A16,W,W,W,W,B,W18A22,W,W,W,W,W,W"
    ",B,W,B,W19D9,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,W20A8,W,W,W,W,W,W,B,B,B,W21A33,W,W,W,W"
    ",B,W22D11,B,W,B,W,B,W,B,W23D38,B,B,B,W,B,W,B"
    ",W24A12,W,W,W,W,B,W25A37,W,W,W,W,B,W26A35,W,W,B,B"
    ",B,W,B,W,B,W27D14,B,W,B,W,B,W28D25,B,W,B,W29D30,B"
    ",W30A10,W,W,W,W,W,W,B,B,B,W31A24,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W32D29,B,W33D27,B,W,B,W,B,W,B"
    ",W34A13,W,W,B,B,B,W35A26,W,W,W,W,W,W,B,W36A32,W,W"
    ",B,W,B,B,B,B,B,W,B,W,B,W,B,B,B,W,B"
    ",B,B,B,B,B,B,B,B,W37A28,W,W,W,W,B,W38A31,W,W"
    ",B,B,B,B,B,B,B,B,B,W,B,W,B,B,B,W,B";

// Side 17, template 10: 40 answers.
const char* const kT3_10 =
    ",B,B,B,W1D19,B,W2D34,B,W3D17,B,B,B,W4D1,B,W5D40,B,W6D38,B"
    ",B,B,W7A18,W,W,W,W,W,W,B,W8A37,W,W,W,W,W,W"
    ",B,W9D33,B,W,B,W,B,W,B,W10D35,B,W,B,W,B,W,B"
    ",W11A32,W,W,W,W,B,W12A16,W,W,W,W,W,W,B,W13A39,W,W"
    ",B,W,B,W,B,W14D21,B,W,B,W,B,W,B,B,B,W,B"
    ",B,B,W15A20,W,W,W,W,B,W16A36,W,W,W,W,B,B,B,B"
    ",B,W17D28,B,W,B,W,B,W18D31,B,W,B,W,B,W19D5,B,W20D3,B"
    ",W21A29,W,W,B,W22A30,W,W,W,W,B,W23A4,W,W,W,W,W,W"
    ",B,W,B,W24D23,B,W,B,W,B,W25D7,B,W,B,W,B,W,B"
    ",W26A22,W,W,W,W,W,W,B,W27A2,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,W,B"
    ",B,B,W28A24,W,W,W,W,B,W29A15,W,W,B,B,B,W30A6,W,W"
    ",B,W31D26,B,W,B,W,B,W32D9,B,W,B,W33D12,B,B,B,W,B"
    ",W34A25,W,W,W,W,B,W35A8,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W36D11,B,W,B,W,B,W,B,W37D14,B,B,B"
    ",W38A27,W,W,B,W39A10,W,W,W,W,B,W40A13,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W,B,B,B";

// Side 17, template 11: 38 answers.
const char* const kT3_11 =
    ",B,B,B,W1D24,B,B,B,W2D27,B,B,B,B,B,W3D36,B,W4D34,B"
    ",B,B,W5A26,W,W,B,W6A28,W,W,B,B,B,W7A35,W,W,W,W"
    ",B,W8D29,B,W,B,W9D21,B,W,B,B,B,W10D32,B,W,B,W,B"
    ",W11A23,W,W,W,W,W,W,W,W,B,W12A33,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W13D30,B,W,B,W,B,W,B"
    ",B,B,W14A25,W,W,W,W,B,W15A31,W,W,W,W,B,W16A37,W,W"
    ",B,W17D16,B,W,B,W,B,W18D1,B,W,B,W,B,W19D7,B,W,B"
    ",W20A17,W,W,B,W21A20,W,W,W,W,W,W,B,W22A8,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B,W23D5,B"
    ",W24A18,W,W,B,W25A22,W,W,W,W,B,B,B,W26A6,W,W,W,W"
    ",B,W,B,W27D14,B,W,B,W,B,B,B,W28D3,B,W,B,W,B"
    ",W29A15,W,W,W,W,B,W30A38,W,W,B,W31A11,W,W,B,W32A9,W,W"
    ",B,W,B,W,B,W33D12,B,W,B,B,B,W,B,W34D10,B,W,B"
    ",B,B,W35A13,W,W,W,W,W,W,B,W36A4,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W37D19,B,W,B,W,B,W,B"
    ",B,B,B,B,W38A2,W,W,W,W,W,W,W,W,B,B,W,B"
    ",B,B,B,B,B,W,B,W,B,W,B,W,B,B,B,W,B";

// Side 17, template 12: 36 answers.
const char* const kT3_12 =
    ",B,W1D6,B,W2D8,B,B,B,B,B,W3D10,B,W4D16,B,W5D12,B,B,B"
    ",W6A7,W,W,W,W,B,B,B,W7A11,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W8D4,B,W9D17,B,W,B,W,B,W,B,B,B"
    ",W10A5,W,W,W,W,W,W,W,W,W,W,B,W11A15,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B,W,B,B,B"
    ",W12A9,W,W,B,W13A18,W,W,B,B,B,W14A14,W,W,W,W,W,W"
    ",B,W,B,W15D2,B,W,B,W16D19,B,W17D21,B,B,B,W,B,B,B"
    ",B,B,W18A3,W,W,W,W,W,W,W,W,B,W19A13,W,W,W,W"
    ",B,W20D25,B,W,B,W,B,W,B,W,B,W21D30,B,W,B,B,B"
    ",W22A24,W,W,W,W,B,W23A20,W,W,B,W24A31,W,W,B,B,B,B"
    ",B,W,B,W,B,W25D23,B,W,B,B,B,W,B,W26D28,B,B,B"
    ",B,B,W27A22,W,W,W,W,B,B,B,W28A29,W,W,W,W,W,W"
    ",B,W29D34,B,W,B,W,B,W30D36,B,W31D26,B,W,B,W,B,B,B"
    ",W32A1,W,W,W,W,W,W,W,W,W,W,B,W33A32,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W34D33,B,W,B,B,B"
    ",W35A35,W,W,B,B,B,B,B,W36A27,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 17, template 13: 36 answers.
const char* const kT3_13 =
    ",B,B,B,B,B,W1D3,B,W2D21,B,W3D5,B,W4D22,B,B,B,B,B"
    ",B,B,B,B,W5A4,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,W,B,W,B,W,B,W,B,B,B,B,B"
    ",B,B,B,B,W6A23,W,W,B,W7A20,W,W,B,B,B,B,B,B"
    ",B,W8D24,B,W9D1,B,W,B,B,B,W,B,W10D7,B,B,B,W11D9,B"
    ",W12A2,W,W,W,W,W,W,B,W13A6,W,W,W,W,B,W14A11,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W15D12,B,W,B"
    ",W16A25,W,W,W,W,B,B,B,B,B,W17A8,W,W,W,W,W,W"
    ",B,W,B,W,B,W18D36,B,B,B,B,B,W,B,W,B,W,B"
    ",B,B,W19A35,W,W,W,W,B,W20A19,W,W,W,W,B,W21A10,W,W"
    ",B,W22D27,B,W,B,W,B,W23D29,B,B,B,W,B,W24D14,B,W,B"
    ",W25A26,W,W,W,W,B,W26A32,W,W,B,W27A13,W,W,W,W,B,B"
    ",B,W,B,W,B,W28D31,B,W,B,B,B,W,B,W,B,W29D16,B"
    ",W30A34,W,W,B,W31A30,W,W,W,W,B,B,B,W32A15,W,W,W,W"
    ",B,W,B,W33D33,B,W,B,W,B,B,B,W34D18,B,W,B,W,B"
    ",W35A28,W,W,W,W,W,W,W,W,B,W36A17,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B,B,B";

// Side 17, template 14: 32 answers.
const char* const kT3_14 =
    ",B,B,B,B,B,W1D13,B,W2D11,B,B,B,W3D14,B,B,B,B,B"
    ",B,B,B,B,W4A12,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,W5D9,B,W,B,W,B,B,B,W,B,W6D16,B,B,B"
    ",B,B,W7A10,W,W,W,W,W,W,B,W8A15,W,W,W,W,B,B"
    ",B,W9D22,B,W,B,W,B,W,B,W10D24,B,W,B,W,B,B,B"
    ",W11A21,W,W,W,W,B,B,B,W12A27,W,W,B,W13A20,W,W,B,B"
    ",B,W,B,W,B,B,B,W14D26,B,W,B,B,B,W,B,B,B"
    ",W15A23,W,W,W,W,B,W16A25,W,W,W,W,B,W17A19,W,W,B,B"
    ",B,W,B,W,B,W18D7,B,W,B,W,B,B,B,W,B,W19D18,B"
    ",B,B,W20A8,W,W,W,W,W,W,W,W,B,W21A17,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,B,B,W22A28,W,W,B,B,B,B,B,B,B,B,B,B"
    ",B,B,B,W23D29,B,W,B,W24D31,B,W25D5,B,B,B,W26D4,B,W27D2,B"
    ",B,B,W28A6,W,W,W,W,W,W,W,W,B,W29A3,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W30D32,B,W,B,W,B"
    ",W31A30,W,W,W,W,B,B,B,W32A1,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,B,B,B,B,W,B,W,B,W,B,W,B";

// Side 19, template 0: 48 answers.
const char* const kT4_0 =
    ",B,W1D42,B,W2D45,B,W3D43,B,W4D40,B,W5D44,B,B,B,B,B,W6D4,B,B,B"
    ",W7A41,W,W,W,W,W,W,W,W,W,W,B,W8A8,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B,B,B,W,B,W9D6,B"
    ",B,B,B,B,B,B,W10A46,W,W,B,B,B,B,B,W11A5,W,W,W,W"
    ",B,W12D25,B,W13D48,B,W14D47,B,W,B,W15D2,B,B,B,B,B,W,B,W,B"
    ",W16A1,W,W,W,W,W,W,W,W,W,W,B,B,B,W17A7,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W18D11,B,W19D9,B,W,B,W,B"
    ",B,W,B,W,B,W,B,B,W20A3,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W21D13,B,W,B,W,B,W,B,W,B,B,B"
    ",W22A39,W,W,B,B,B,W23A14,W,W,W,W,B,W24A10,W,W,B,B,B,B"
    ",B,W,B,W25D27,B,B,B,W,B,W,B,W26D15,B,W,B,W27D21,B,W28D17,B"
    ",W29A26,W,W,W,W,B,W30A12,W,W,W,W,W,W,B,W31A20,W,W,W,W"
    ",B,W,B,W,B,W32D29,B,W,B,W,B,W,B,W33D23,B,W,B,W,B"
    ",B,B,W34A28,W,W,W,W,B,B,B,W35A16,W,W,W,W,W,W,W,W"
    ",B,W36D36,B,W,B,W,B,W37D34,B,W38D31,B,W,B,W,B,W,B,W,B"
    ",W39A37,W,W,B,W40A30,W,W,W,W,W,W,B,W41A24,W,W,B,W42A22,W,W"
    ",B,W,B,W43D38,B,W,B,W,B,W,B,W44D33,B,W,B,W45D19,B,W,B"
    ",W46A35,W,W,W,W,W,W,B,W47A32,W,W,W,W,B,W48A18,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B,W,B";

// Side 19, template 1: 48 answers.
const char* const kT4_1 =
    ",B,W1D22,B,W2D20,B,W3D24,B,B,B,W4D38,B,W5D34,B,B,B,B,B,B,B"
    ",W6A21,W,W,W,W,W,W,B,W7A37,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W8D39,B,W9D32,B,W10D40,B"
    ",W11A23,W,W,W,W,B,B,B,B,B,W12A33,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W13D12,B,B,B,W14D36,B,W,B,W,B,W,B,W,B"
    ",B,B,W15A19,W,W,W,W,B,W16A35,W,W,W,W,B,W17A41,W,W,B,B"
    ",B,W18D14,B,W,B,W,B,W19D18,B,W,B,W,B,W20D27,B,W,B,W21D29,B"
    ",W22A15,W,W,B,W23A17,W,W,W,W,B,B,B,W24A28,W,W,W,W,W,W"
    ",B,W,B,W25D16,B,W,B,W,B,W26D25,B,W27D42,B,W,B,W,B,W,B"
    ",W28A13,W,W,W,W,W,W,B,W29A26,W,W,W,W,W,W,B,W30A31,W,W"
    ",B,W,B,W,B,W,B,W31D1,B,W,B,W,B,W,B,B,B,W,B"
    ",B,W,B,B,W32A11,W,W,W,W,W,W,B,B,B,B,B,W33A30,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W34D8,B,B,B,B,B,W,B"
    ",B,B,B,B,B,B,W35A48,W,W,B,W36A9,W,W,B,B,B,B,B,B"
    ",B,W37D46,B,W38D44,B,B,B,W,B,W39D10,B,W,B,W40D3,B,B,B,W41D5,B"
    ",W42A45,W,W,W,W,B,W43A2,W,W,W,W,W,W,W,W,B,W44A6,W,W"
    ",B,W,B,W,B,W45D47,B,W,B,W,B,W,B,W,B,W46D7,B,W,B"
    ",B,B,W47A43,W,W,W,W,W,W,B,B,B,W48A4,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 2: 44 answers.
const char* const kT4_2 =
    ",B,B,B,B,B,W1D2,B,W2D7,B,W3D6,B,W4D4,B,B,B,W5D37,B,W6D35,B"
    ",B,B,B,B,W7A3,W,W,W,W,W,W,W,W,B,W8A36,W,W,W,W"
    ",B,W9D41,B,W10D43,B,W,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,W,B,W,B,W,B,B,B,B,W11A5,W,W,W,W,B,W12A38,W,W"
    ",B,W,B,W,B,W,B,W13D44,B,W14D9,B,W,B,B,B,W15D11,B,W,B"
    ",W16A1,W,W,W,W,W,W,W,W,W,W,B,B,B,W17A34,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W18D40,B,W19D39,B,W,B,W,B"
    ",W20A42,W,W,B,W21A8,W,W,B,W22A10,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W23D15,B,W,B,W24D23,B,W,B,W,B,W,B,W,B,W25D27,B"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B,B,W26A26,W,W,W,W"
    ",B,W27D17,B,W,B,W,B,W,B,W,B,W28D13,B,W29D25,B,W,B,W,B"
    ",W30A16,W,W,W,W,B,B,W,B,B,W31A12,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W32D18,B,W,B,W33D24,B,W,B,W,B,W,B,W34D29,B"
    ",B,B,W35A14,W,W,W,W,W,W,W,W,W,W,B,W36A28,W,W,W,W"
    ",B,W37D20,B,W,B,W,B,W,B,W,B,W,B,W38D31,B,W,B,W,B"
    ",W39A21,W,W,B,B,W,B,W,B,W,B,W,B,W,B,B,W40A33,W,W"
    ",B,W,B,W41D22,B,W,B,W,B,W,B,W,B,W,B,W42D32,B,W,B"
    ",W43A19,W,W,W,W,W,W,B,B,W,B,B,W44A30,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,B,B,W,B,W,B,W,B";

// Side 19, template 3: 44 answers.
const char* const kT4_3 =
    ",B,B,B,W1D1,B,B,B,B,B,B,B,B,B,W2D14,B,W3D18,B,W4D16,B"
    ",B,B,W5A44,W,W,W,W,W,W,B,B,B,W6A15,W,W,W,W,W,W"
    ",B,W7D43,B,W,B,B,B,B,B,W8D20,B,W9D21,B,W,B,W,B,W,B"
    ",W10A42,W,W,W,W,B,B,B,W11A19,W,W,W,W,W,W,B,W12A17,W,W"
    ",B,W,B,W,B,B,B,W13D40,B,W,B,W,B,W,B,W14D10,B,W,B"
    ",B,B,W15A39,W,W,W,W,W,W,B,B,B,W16A13,W,W,W,W,B,B"
    ",B,W17D36,B,W,B,B,B,W,B,B,B,B,B,W,B,W,B,W18D12,B"
    ",W19A37,W,W,W,W,B,W20A41,W,W,B,B,B,B,B,W21A11,W,W,W,W"
    ",B,W,B,W,B,W22D3,B,W,B,W23D7,B,W24D8,B,W25D5,B,W,B,W,B"
    ",W26A2,W,W,W,W,W,W,B,W27A6,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W28D27,B,W,B,W,B,W,B,W,B,B,B"
    ",W29A38,W,W,B,W30A4,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W31D29,B,W,B,W,B,W,B,W,B,W,B,W32D23,B,B,B"
    ",B,B,W33A28,W,W,W,W,B,W34A9,W,W,B,W35A22,W,W,W,W,B,B"
    ",B,W36D35,B,W,B,W,B,W37D31,B,W,B,B,B,W,B,W,B,W38D25,B"
    ",W39A34,W,W,W,W,B,W40A32,W,W,B,B,B,B,B,W41A24,W,W,W,W"
    ",B,W,B,W,B,W42D33,B,W,B,B,B,B,B,B,B,W,B,W,B"
    ",B,B,W43A30,W,W,W,W,W,W,B,B,B,B,B,B,B,W44A26,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,B,B,W,B";

// Side 19, template 4: 40 answers.
const char* const kT4_4 =
    ",B,B,B,W1D36,B,B,B,W2D2,B,W3D40,B,B,B,B,B,W4D31,B,W5D29,B"
    ",B,B,W6A35,W,W,W,W,W,W,W,W,B,B,B,W7A30,W,W,W,W"
    ",B,W8D38,B,W,B,B,B,W,B,W,B,W9D34,B,W10D27,B,W,B,W,B"
    ",W11A37,W,W,W,W,B,W12A1,W,W,B,B,W,B,W,B,W,B,W,B"
    ",B,W,B,W,B,B,B,W,B,W13D4,B,W,B,W,B,W,B,W,B"
    ",B,B,W14A39,W,W,B,W15A3,W,W,W,W,W,W,W,W,B,W16A32,W,W"
    ",B,W17D12,B,W,B,B,B,W,B,W,B,W,B,W,B,W18D33,B,W,B"
    ",W19A14,W,W,B,B,B,B,B,W20A26,W,W,B,W21A28,W,W,W,W,W,W"
    ",B,W,B,B,B,W22D6,B,W23D25,B,W,B,W24D18,B,W,B,W,B,W,B"
    ",W25A13,W,W,B,W26A5,W,W,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W27D15,B,W,B,W,B,W,B,W,B,W28D23,B,W29D22,B,B,B"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,B,B"
    ",B,W,B,W,B,W,B,W30D16,B,W,B,W,B,W,B,W,B,W31D20,B"
    ",W32A11,W,W,W,W,W,W,W,W,B,W33A19,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,W,B"
    ",B,B,B,B,W34A17,W,W,B,B,B,B,W,B,W,B,W,B,W,B"
    ",B,W35D10,B,W36D8,B,W,B,W37D9,B,B,B,W,B,W,B,W,B,W,B"
    ",W38A7,W,W,W,W,W,W,W,W,B,W39A24,W,W,B,B,B,W40A21,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,B,B,B,B,W,B";

// Side 19, template 5: 35 answers.
const char* const kT4_5 =
    ",B,B,B,B,B,B,B,B,B,B,B,B,B,W1D20,B,B,B,W2D15,B"
    ",B,B,B,B,B,B,B,B,B,B,B,B,W3A21,W,W,B,W4A19,W,W"
    ",B,B,B,B,B,B,B,B,B,B,B,W5D13,B,W,B,W6D17,B,W,B"
    ",B,B,B,B,B,B,B,B,B,B,W7A14,W,W,W,W,W,W,W,W"
    ",B,B,B,B,B,B,B,B,B,W8D33,B,W,B,W,B,W,B,W,B"
    ",B,B,B,B,B,B,B,B,W9A32,W,W,W,W,B,W10A16,W,W,W,W"
    ",B,B,B,B,B,B,B,B,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,B,B,B,B,B,B,B,B,W11A34,W,W,W,W,B,W12A18,W,W"
    ",B,B,B,B,B,B,B,W13D11,B,W14D35,B,W,B,B,B,B,B,W,B"
    ",B,B,B,B,B,B,W15A12,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W16D4,B,B,B,W17D2,B,W,B,W,B,W,B,B,B,W18D23,B,W19D30,B"
    ",W20A7,W,W,B,W21A1,W,W,W,W,B,W22A22,W,W,W,W,W,W,W,W"
    ",B,W,B,W23D9,B,W,B,W,B,B,B,W,B,B,B,W,B,W,B"
    ",W24A3,W,W,W,W,W,W,B,B,B,B,B,W25A29,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W26D27,B,W27D25,B,B,B,W,B,W,B"
    ",W28A8,W,W,B,W29A10,W,W,B,W30A26,W,W,W,W,B,W31A31,W,W,W,W"
    ",B,W,B,W32D6,B,W,B,B,B,W,B,W,B,W33D28,B,W,B,W,B"
    ",W34A5,W,W,W,W,B,B,B,B,B,W35A24,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 19, template 6: 38 answers.
const char* const kT4_6 =
    ",B,B,B,B,B,B,B,B,B,W1D6,B,W2D2,B,W3D4,B,W4D5,B,B,B"
    ",B,B,B,B,B,B,B,B,W5A3,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,B,B,W6D10,B,W,B,W,B,W,B,W,B,W7D27,B"
    ",B,B,B,B,B,B,B,W,B,B,W8A1,W,W,B,B,B,B,W,B"
    ",B,B,B,B,B,W9D8,B,W,B,B,B,W,B,W10D38,B,B,B,W,B"
    ",B,B,B,B,W11A7,W,W,W,W,W,W,W,W,W,W,B,W12A28,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B"
    ",B,B,B,B,W13A11,W,W,W,W,W,W,B,B,B,B,B,W14A29,W,W"
    ",B,B,B,W15D12,B,W,B,W,B,B,B,W16D23,B,B,B,W17D25,B,W,B"
    ",B,B,W18A9,W,W,W,W,W,W,W,W,W,W,B,W19A26,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B,B,B,W,B,W,B"
    ",B,B,W20A13,W,W,W,W,B,W21A24,W,W,W,W,W,W,W,W,B,B"
    ",B,W22D15,B,W,B,W,B,W23D19,B,B,B,W,B,B,B,W,B,W24D31,B"
    ",W25A14,W,W,W,W,B,W26A20,W,W,W,W,B,W27A30,W,W,W,W,W,W"
    ",B,W,B,W,B,W28D17,B,W,B,B,B,W29D33,B,B,B,W,B,W,B"
    ",W30A22,W,W,B,W31A18,W,W,W,W,B,W32A34,W,W,W,W,B,W33A37,W,W"
    ",B,W,B,W34D21,B,W,B,W,B,W35D35,B,W,B,B,B,W36D36,B,W,B"
    ",W37A16,W,W,W,W,W,W,B,W38A32,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B,W,B";

// Side 19, template 7: 51 answers.
const char* const kT4_7 =
    ",B,W1D39,B,B,B,W2D37,B,W3D50,B,W4D43,B,B,B,W5D47,B,W6D49,B,B,B"
    ",W7A40,W,W,B,W8A42,W,W,W,W,W,W,B,W9A48,W,W,W,W,B,B"
    ",B,W,B,W10D41,B,W,B,W,B,W,B,W11D45,B,W,B,W,B,B,B"
    ",W12A38,W,W,W,W,W,W,B,W13A44,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W14D35,B,W,B,W,B,W,B,W15D31,B,B,B"
    ",B,B,B,B,W16A36,W,W,W,W,B,W17A46,W,W,B,W18A32,W,W,B,B"
    ",B,W19D13,B,B,B,W,B,W,B,W20D1,B,W,B,W21D19,B,W,B,B,B"
    ",W22A16,W,W,B,B,B,W23A34,W,W,W,W,B,W24A30,W,W,W,W,B,B"
    ",B,W,B,W25D15,B,W26D11,B,W,B,W,B,W27D33,B,W,B,W,B,W28D28,B"
    ",W29A14,W,W,W,W,W,W,B,W30A18,W,W,W,W,W,W,B,W31A29,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,W32D21,B,W,B"
    ",W33A12,W,W,W,W,W,W,B,W34A51,W,W,B,W35A20,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W36D3,B,W,B,W37D17,B,W,B,W,B,W,B"
    ",B,B,B,B,W38A2,W,W,W,W,W,W,W,W,B,W39A27,W,W,B,B"
    ",B,W40D7,B,W41D5,B,W,B,W,B,W,B,W,B,W42D25,B,W,B,W43D23,B"
    ",W44A6,W,W,W,W,B,W45A10,W,W,B,B,B,W46A22,W,W,W,W,W,W"
    ",B,W,B,W,B,W47D8,B,W,B,W48D9,B,B,B,W,B,W,B,W,B"
    ",B,B,W49A4,W,W,W,W,W,W,W,W,B,W50A26,W,W,B,W51A24,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B,W,B,B,B,W,B";

// Side 19, template 8: 46 answers.
const char* const kT4_8 =
    ",B,B,B,W1D5,B,W2D7,B,B,B,W3D26,B,B,B,W4D1,B,W5D43,B,W6D40,B"
    ",B,B,W7A6,W,W,W,W,B,W8A27,W,W,B,W9A39,W,W,W,W,W,W"
    ",B,W10D9,B,W,B,W,B,W11D3,B,W,B,W12D28,B,W,B,W,B,W,B"
    ",W13A8,W,W,W,W,B,W14A2,W,W,W,W,W,W,W,W,B,W15A41,W,W"
    ",B,W,B,W,B,W16D10,B,W,B,W,B,W,B,W,B,B,B,W,B"
    ",B,B,W17A4,W,W,W,W,W,W,B,B,B,W18A46,W,W,B,W19A42,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W20D45,B,W,B,B,B,W,B"
    ",B,B,B,B,B,W,B,B,B,B,W21A44,W,W,W,W,B,B,B,B"
    ",B,B,B,W22D22,B,W,B,W23D12,B,B,B,W,B,W,B,W24D30,B,W25D38,B"
    ",B,B,W26A11,W,W,W,W,W,W,B,B,B,W27A29,W,W,W,W,W,W"
    ",B,W28D24,B,W,B,W,B,W,B,W29D20,B,B,B,W,B,W,B,W,B"
    ",W30A23,W,W,W,W,B,W31A19,W,W,W,W,B,B,B,W32A37,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W33D36,B,W34D32,B,W,B,W35D34,B"
    ",W36A25,W,W,B,W37A21,W,W,W,W,B,W38A31,W,W,W,W,W,W,W,W"
    ",B,W,B,W39D17,B,B,B,W,B,W40D14,B,W,B,W,B,W,B,W,B"
    ",B,B,W41A13,W,W,W,W,W,W,W,W,B,W42A33,W,W,B,W43A35,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B,W44D16,B,W,B,B,B,W,B"
    ",B,B,W45A18,W,W,W,W,B,W46A15,W,W,W,W,B,B,B,B,B,B"
    ",B,B,B,W,B,B,B,B,B,W,B,W,B,B,B,B,B,B,B";

// Side 19, template 9: 50 answers.
const char* const kT4_9 =
    ",B,B,B,W1D8,B,W2D12,B,W3D3,B,B,B,W4D14,B,W5D23,B,W6D16,B,B,B"
    ",B,B,W7A7,W,W,W,W,W,W,B,W8A15,W,W,W,W,W,W,B,B"
    ",B,W9D10,B,W,B,W,B,W,B,W10D26,B,W,B,W,B,W,B,W11D18,B"
    ",W12A9,W,W,W,W,B,W13A13,W,W,W,W,W,W,B,W14A17,W,W,W,W"
    ",B,W,B,W,B,W15D1,B,W,B,W,B,W,B,W16D25,B,W,B,W,B"
    ",W17A11,W,W,B,W18A5,W,W,W,W,B,W19A24,W,W,W,W,B,W20A22,W,W"
    ",B,W,B,W21D6,B,W,B,W,B,B,B,W,B,W,B,W22D20,B,W,B"
    ",B,B,W23A4,W,W,W,W,W,W,B,B,B,B,B,W24A19,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W25D27,B,B,B,B,B,W,B,W,B"
    ",B,B,B,B,W26A2,W,W,W,W,W,W,B,B,B,W27A21,W,W,W,W"
    ",B,W28D30,B,W29D34,B,W,B,W,B,W,B,B,B,W30D40,B,W,B,W,B"
    ",W31A29,W,W,W,W,W,W,B,W32A28,W,W,B,W33A41,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W34D36,B,W,B,W35D38,B,W,B,W36D42,B,B,B"
    ",W37A33,W,W,B,W38A35,W,W,W,W,B,W39A39,W,W,W,W,W,W,B,B"
    ",B,W,B,W40D32,B,W,B,W,B,W41D48,B,W,B,W,B,W,B,W42D44,B"
    ",W43A31,W,W,W,W,B,W44A37,W,W,W,W,W,W,B,W45A43,W,W,W,W"
    ",B,W,B,W,B,W46D50,B,W,B,W,B,W,B,W47D47,B,W,B,W,B"
    ",B,B,B,B,W48A49,W,W,W,W,B,W49A46,W,W,W,W,B,W50A45,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B";

// Side 19, template 10: 40 answers.
const char* const kT4_10 =
    ",B,B,B,W1D18,B,W2D20,B,B,B,B,B,B,B,B,B,W3D34,B,W4D37,B"
    ",B,B,W5A19,W,W,W,W,B,B,B,B,B,B,B,W6A36,W,W,W,W"
    ",B,W7D16,B,W,B,W,B,W8D12,B,B,B,B,B,W9D8,B,W,B,W,B"
    ",W10A17,W,W,W,W,B,W11A13,W,W,B,B,B,W12A35,W,W,W,W,B,B"
    ",B,W,B,W,B,W13D14,B,W,B,W14D10,B,B,B,W,B,W,B,B,B"
    ",W15A21,W,W,B,W16A11,W,W,W,W,W,W,B,W17A33,W,W,W,W,B,B"
    ",B,W,B,W18D22,B,W,B,W,B,W,B,W19D32,B,W,B,W,B,B,B"
    ",W20A15,W,W,W,W,W,W,B,W21A9,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W22D24,B,W,B,W,B,W,B,W23D38,B,W24D6,B"
    ",B,W,B,W,B,B,W25A23,W,W,W,W,B,W26A7,W,W,W,W,W,W"
    ",B,W,B,W,B,W27D26,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W,B,W,B"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W,B,W,B"
    ",B,B,B,B,W28A25,W,W,W,W,W,W,B,B,B,B,B,W29A39,W,W"
    ",B,W30D29,B,B,B,W,B,W,B,B,B,W31D2,B,B,B,W32D4,B,W,B"
    ",W33A30,W,W,B,W34A27,W,W,W,W,B,W35A3,W,W,B,W36A5,W,W,W,W"
    ",B,W,B,W37D31,B,W,B,W,B,B,B,W,B,W38D40,B,W,B,W,B"
    ",W39A28,W,W,W,W,W,W,B,B,B,W40A1,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 19, template 11: 42 answers.
const char* const kT4_11 =
    ",B,B,B,W1D25,B,W2D23,B,W3D27,B,W4D20,B,B,B,W5D28,B,W6D32,B,W7D30,B"
    ",B,B,W8A22,W,W,W,W,W,W,W,W,B,W9A29,W,W,W,W,W,W"
    ",B,W10D26,B,W,B,W,B,W,B,W,B,W11D18,B,W,B,W,B,W,B"
    ",W12A24,W,W,W,W,W,W,B,W13A19,W,W,W,W,W,W,B,W14A31,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,B,B,W,B"
    ",B,W,B,B,B,B,W15A21,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W16D6,B,W17D8,B,B,B,W,B,W,B,W18D16,B,B,B,B,B"
    ",B,B,W19A7,W,W,W,W,B,B,B,W20A17,W,W,W,W,B,B,B,B"
    ",B,B,B,W,B,W,B,W21D4,B,B,B,W,B,W,B,B,B,B,B"
    ",B,B,W22A5,W,W,W,W,W,W,B,B,B,W23A33,W,W,W,W,B,B"
    ",B,W24D10,B,W,B,W,B,W,B,W25D34,B,W26D2,B,W,B,B,B,W27D38,B"
    ",W28A9,W,W,W,W,B,W29A3,W,W,W,W,W,W,W,W,B,W30A39,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,W31D36,B,W,B"
    ",W32A14,W,W,B,W33A15,W,W,W,W,B,W34A35,W,W,B,W35A37,W,W,W,W"
    ",B,W,B,W36D12,B,B,B,W,B,W37D42,B,W,B,W38D40,B,W,B,W,B"
    ",W39A11,W,W,W,W,B,B,B,W40A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,B,B,W,B,W,B,W,B,W,B,B,B"
    ",B,B,W41A13,W,W,B,B,B,B,B,B,B,W42A41,W,W,B,B,B,B"
    ",B,B,B,W,B,B,B,B,B,B,B,B,B,W,B,B,B,B,B";

// Side 19, template 12: 46 answers.
const char* const kT4_12 =
    ",B,W1D2,B,B,B,W2D38,B,W3D36,B,W4D34,B,B,B,W5D41,B,W6D45,B,W7D43,B"
    ",W8A3,W,W,B,W9A35,W,W,W,W,W,W,B,W10A42,W,W,W,W,W,W"
    ",B,W,B,W11D4,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",W12A1,W,W,W,W,B,W13A37,W,W,W,W,B,W14A46,W,W,B,W15A44,W,W"
    ",B,W,B,W,B,W16D6,B,W,B,W,B,W17D40,B,W,B,B,B,W,B"
    ",B,B,W18A5,W,W,W,W,B,W19A39,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,W,B,W,B,W20D8,B,W,B,W,B,W,B,W21D18,B,W22D16,B"
    ",B,B,B,B,W23A7,W,W,W,W,W,W,W,W,B,W24A17,W,W,W,W"
    ",B,B,B,W25D29,B,W,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W26A30,W,W,B,W27A33,W,W,B,B,B,B,B,B,B,W28A19,W,W"
    ",B,W29D31,B,W,B,W30D10,B,W,B,B,B,B,B,B,B,W31D14,B,W,B"
    ",W32A9,W,W,W,W,W,W,W,W,B,B,B,B,B,W33A15,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W34D12,B,B,B,W35D21,B,W,B,W,B"
    ",W36A32,W,W,B,W37A11,W,W,W,W,W,W,B,W38A20,W,W,W,W,B,B"
    ",B,W,B,W39D26,B,W,B,W,B,W,B,W40D22,B,W,B,W,B,B,B"
    ",B,B,W41A25,W,W,W,W,B,W42A13,W,W,W,W,W,W,W,W,B,B"
    ",B,W43D28,B,W,B,W,B,W44D24,B,W,B,W,B,W,B,W,B,B,B"
    ",W45A27,W,W,W,W,B,W46A23,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B";

// Side 19, template 13: 42 answers.
const char* const kT4_13 =
    ",B,B,B,W1D6,B,W2D2,B,W3D4,B,W4D5,B,B,B,W5D22,B,B,B,B,B"
    ",B,B,W6A3,W,W,W,W,W,W,W,W,B,W7A25,W,W,B,B,B,B"
    ",B,B,B,W,B,W,B,W,B,W,B,W8D24,B,W,B,W9D20,B,B,B"
    ",B,B,B,B,W10A7,W,W,B,B,B,W11A23,W,W,W,W,W,W,B,B"
    ",B,W12D12,B,W13D8,B,W,B,W14D15,B,W15D13,B,W,B,W,B,W,B,W16D26,B"
    ",W17A1,W,W,W,W,W,W,W,W,W,W,B,W18A21,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W19D16,B,W,B,W,B,W,B"
    ",W20A11,W,W,W,W,B,W21A14,W,W,W,W,W,W,B,W22A27,W,W,W,W"
    ",B,W,B,W,B,W23D10,B,W,B,W,B,W,B,W24D18,B,W,B,W,B"
    ",B,B,W25A9,W,W,W,W,B,B,B,W26A19,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,B,B,W27D37,B,W,B,W,B,W,B,B,B"
    ",B,B,B,B,B,B,B,B,W28A17,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,W29D41,B,W30D39,B,W,B,W,B,W,B,W31D29,B,W32D36,B"
    ",B,B,B,B,W33A38,W,W,W,W,W,W,B,W34A28,W,W,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W,B,W35D31,B,W,B,W,B,W,B"
    ",B,B,B,B,W36A40,W,W,W,W,B,W37A32,W,W,B,W38A35,W,W,B,B"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,W39D33,B,W,B,W40D34,B"
    ",B,B,B,B,B,B,W41A42,W,W,B,W42A30,W,W,W,W,W,W,W,W"
    ",B,B,B,B,B,B,B,W,B,B,B,W,B,W,B,W,B,W,B";

// Side 19, template 14: 37 answers.
const char* const kT4_14 =
    ",B,B,B,B,B,W1D32,B,W2D30,B,B,B,B,B,B,B,B,B,W3D27,B"
    ",B,B,B,B,W4A31,W,W,W,W,B,B,B,B,B,B,B,B,W,B"
    ",B,W5D17,B,W6D15,B,W,B,W,B,B,B,B,B,B,B,W7D25,B,W,B"
    ",W8A16,W,W,W,W,B,W9A33,W,W,B,B,B,B,B,W10A26,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W11D28,B,B,B,W12D23,B,W,B,W,B"
    ",W13A18,W,W,W,W,B,W14A29,W,W,W,W,B,W15A24,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W16D34,B,W,B,W,B,B,B"
    ",B,B,W17A19,W,W,B,B,B,B,W,B,W,B,W,B,B,B,B,B"
    ",B,W18D13,B,W,B,B,B,W19D21,B,W,B,W,B,W,B,B,B,B,B"
    ",W20A14,W,W,W,W,B,W21A22,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W22D36,B,W,B,W,B,W,B,W,B,W23D6,B,W24D8,B"
    ",W25A20,W,W,B,W26A35,W,W,W,W,B,B,B,B,B,W27A7,W,W,W,W"
    ",B,W,B,W28D37,B,W,B,W,B,W29D2,B,B,B,W30D4,B,W,B,W,B"
    ",W31A1,W,W,W,W,W,W,W,W,W,W,B,W32A5,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,W33D10,B,W,B,W,B,W,B"
    ",B,W,B,W,B,W,B,B,W34A3,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W35D12,B,W,B,W,B,W,B,B,B,B,B"
    ",B,B,B,B,B,B,W36A11,W,W,W,W,B,W37A9,W,W,W,W,W,W"
    ",B,B,B,B,B,B,B,W,B,W,B,B,B,W,B,B,B,B,B";

// The outer index is the size index and the inner index is the template index, so row 0 holds the
// side-11 grids and row 4 the side-19 grids, in the order the constants above are named. Each
// entry points at a string literal with static storage, so the pointers never dangle and need no
// freeing. Each row lists 15 initializers, which fails to compile if MaxTemplateIdx is below 14 or
// MaxSizeIdx is below 4. If either constant is larger, the extra slots are value-initialized to
// nullptr.
const TemplateTable kTemplates{{
    {kT0_0, kT0_1, kT0_2, kT0_3, kT0_4, kT0_5, kT0_6, kT0_7, kT0_8, kT0_9, kT0_10, kT0_11, kT0_12, kT0_13, kT0_14},
    {kT1_0, kT1_1, kT1_2, kT1_3, kT1_4, kT1_5, kT1_6, kT1_7, kT1_8, kT1_9, kT1_10, kT1_11, kT1_12, kT1_13, kT1_14},
    {kT2_0, kT2_1, kT2_2, kT2_3, kT2_4, kT2_5, kT2_6, kT2_7, kT2_8, kT2_9, kT2_10, kT2_11, kT2_12, kT2_13, kT2_14},
    {kT3_0, kT3_1, kT3_2, kT3_3, kT3_4, kT3_5, kT3_6, kT3_7, kT3_8, kT3_4, kT3_10, kT3_11, kT3_12, kT3_13, kT3_14},
    {kT4_0, kT4_1, kT4_2, kT4_3, kT4_4, kT4_5, kT4_6, kT4_7, kT4_8, kT4_9, kT4_10, kT4_11, kT4_12, kT4_13, kT4_14},
}};

}  // namespace

// Looks up one built-in grid and hands back the stored pointer itself, with no parsing or copying.
// The caller must treat the text as read-only. It stays valid for the whole run, so it can be kept
// or parsed later. For example, TemplateText(0, 7) yields the side-11 grid stored in kT0_7.
// TemplateText(2, 0) yields the first side-15 grid, kT2_0.
const char* TemplateText(int sizeIdx, int templateIdx) {
    // Both bounds are inclusive and checked before any indexing, because std::array::operator[]
    // does no range check of its own. A negative index or one past MaxSizeIdx or MaxTemplateIdx
    // would otherwise read outside the table. For example, sizeIdx -1 or templateIdx
    // MaxTemplateIdx + 1 both take this early return.
    if (sizeIdx < 0 || sizeIdx > MaxSizeIdx || templateIdx < 0 || templateIdx > MaxTemplateIdx)
        return "";
    // Reached only with both indices in range. It returns whatever pointer the table slot holds,
    // which is nullptr for any slot past the listed initializers.
    return kTemplates[sizeIdx][templateIdx];
}

}  // namespace XWords
