// The built-in crossword templates: 15 for each grid side 11, 13, 15, 17, 19.
// Made by tools/template_gen (template 7 of side 11 is the given one);
// regenerate rather than edit by hand.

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

// Side 11, template 12: 18 answers.
const char* const kT0_12 =
    ",B,W1D15,B,W2D13,B,B,B,W3D17,B,W4D1,B"
    ",W5A14,W,W,W,W,B,W6A16,W,W,W,W"
    ",B,W,B,W,B,W7D11,B,W,B,W,B"
    ",B,B,W8A12,W,W,W,W,B,W9A18,W,W"
    ",B,W10D7,B,W,B,W,B,W11D3,B,W,B"
    ",W12A8,W,W,B,W13A2,W,W,W,W,W,W"
    ",B,W,B,W14D5,B,W,B,W,B,W,B"
    ",W15A6,W,W,W,W,B,W16A10,W,W,B,B"
    ",B,W,B,W,B,W17D9,B,W,B,B,B"
    ",B,B,W18A4,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,B,B";

// Side 11, template 13: 16 answers.
const char* const kT0_13 =
    ",B,W1D5,B,W2D14,B,W3D12,B,B,B,W4D8,B"
    ",W5A7,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B"
    ",W6A15,W,W,B,W7A13,W,W,B,W8A11,W,W"
    ",B,W,B,W9D1,B,W,B,W10D10,B,W,B"
    ",W11A6,W,W,W,W,B,W12A9,W,W,W,W"
    ",B,W,B,W,B,W13D3,B,W,B,W,B"
    ",W14A4,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W15D16,B,B,B"
    ",B,B,W16A2,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W,B,B,B";

// Side 11, template 14: 18 answers.
const char* const kT0_14 =
    ",B,W1D4,B,B,B,W2D6,B,B,B,W3D13,B"
    ",W4A5,W,W,W,W,W,W,B,W5A14,W,W"
    ",B,W,B,B,B,W,B,W6D8,B,W,B"
    ",W7A15,W,W,B,W8A7,W,W,W,W,W,W"
    ",B,W,B,W9D2,B,W,B,W,B,W,B"
    ",W10A3,W,W,W,W,B,W11A12,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W12D10,B"
    ",B,B,W13A16,W,W,B,W14A9,W,W,W,W"
    ",B,W15D17,B,W,B,W16D18,B,W,B,W,B"
    ",W17A1,W,W,W,W,W,W,B,W18A11,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B";

// Side 13, template 0: 24 answers.
const char* const kT1_0 =
    ",B,B,B,W1D7,B,W2D10,B,W3D5,B,B,B,W4D2,B"
    ",B,B,W5A6,W,W,W,W,W,W,B,W6A3,W,W"
    ",B,W7D9,B,W,B,W,B,W,B,B,B,W,B"
    ",W8A8,W,W,W,W,B,W9A11,W,W,B,W10A4,W,W"
    ",B,W,B,W,B,W11D20,B,W,B,W12D12,B,W,B"
    ",B,B,B,B,W13A1,W,W,W,W,W,W,W,W"
    ",B,W14D22,B,W15D24,B,W,B,W,B,W,B,W,B"
    ",W16A21,W,W,W,W,W,W,B,W17A19,W,W,B,B"
    ",B,W,B,W,B,W,B,W18D14,B,W,B,W19D17,B"
    ",W20A23,W,W,W,W,B,W21A13,W,W,W,W,W,W"
    ",B,W,B,W,B,W22D16,B,W,B,W,B,W,B"
    ",B,B,B,B,W23A15,W,W,W,W,B,W24A18,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B";

// Side 13, template 1: 24 answers.
const char* const kT1_1 =
    ",B,B,B,W1D21,B,W2D24,B,W3D2,B,B,B,W4D19,B"
    ",B,B,W5A1,W,W,W,W,W,W,B,W6A20,W,W"
    ",B,W7D23,B,W,B,W,B,W,B,W8D4,B,W,B"
    ",W9A22,W,W,W,W,B,W10A3,W,W,W,W,W,W"
    ",B,W,B,W,B,W11D6,B,W,B,W,B,W,B"
    ",B,B,B,B,W12A5,W,W,W,W,W,W,B,B"
    ",B,W13D8,B,W14D13,B,W,B,W,B,W,B,W15D15,B"
    ",W16A7,W,W,W,W,W,W,B,W17A14,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",W18A12,W,W,B,B,B,B,B,B,B,W19A18,W,W"
    ",B,W,B,W20D11,B,W21D10,B,B,B,W22D17,B,W,B"
    ",W23A9,W,W,W,W,W,W,B,W24A16,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 13, template 2: 24 answers.
const char* const kT1_2 =
    ",B,W1D10,B,W2D12,B,W3D8,B,W4D13,B,B,B,B,B"
    ",W5A9,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W6D21,B,B,B"
    ",W7A11,W,W,B,W8A14,W,W,B,W9A22,W,W,B,B"
    ",B,W,B,W10D15,B,W,B,W11D23,B,W,B,W12D2,B"
    ",B,B,W13A1,W,W,W,W,W,W,W,W,W,W"
    ",B,W14D17,B,W,B,W,B,W,B,W,B,W,B"
    ",W15A18,W,W,W,W,B,W16A24,W,W,B,W17A7,W,W"
    ",B,W,B,W,B,W18D20,B,W,B,W19D4,B,W,B"
    ",W20A16,W,W,W,W,W,W,B,W21A3,W,W,W,W"
    ",B,W,B,W,B,W,B,W22D6,B,W,B,W,B"
    ",W23A19,W,W,B,B,B,W24A5,W,W,W,W,B,B"
    ",B,W,B,B,B,B,B,W,B,W,B,B,B";

// Side 13, template 3: 24 answers.
const char* const kT1_3 =
    ",B,B,B,W1D23,B,W2D21,B,B,B,W3D14,B,W4D12,B"
    ",B,B,W5A22,W,W,W,W,B,W6A13,W,W,W,W"
    ",B,W7D8,B,W,B,W,B,W8D1,B,W,B,W,B"
    ",W9A9,W,W,B,W10A20,W,W,W,W,B,B,W,B"
    ",B,W,B,W11D3,B,W,B,W,B,W12D10,B,W,B"
    ",W13A7,W,W,W,W,B,W14A11,W,W,W,W,W,W"
    ",B,W,B,W,B,W15D15,B,W,B,W,B,W,B"
    ",B,B,W16A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W17D5,B,W,B,W,B,W,B,W,B,W18D17,B"
    ",W19A4,W,W,W,W,B,W20A24,W,W,B,W21A18,W,W"
    ",B,W,B,W,B,B,B,W,B,W22D19,B,W,B"
    ",W23A6,W,W,W,W,B,W24A16,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 13, template 4: 24 answers.
const char* const kT1_4 =
    ",B,W1D15,B,W2D17,B,B,B,B,B,W3D6,B,W4D4,B"
    ",W5A16,W,W,W,W,B,B,B,W6A5,W,W,W,W"
    ",B,W,B,W,B,W7D8,B,W8D2,B,W,B,W,B"
    ",W9A18,W,W,B,W10A3,W,W,W,W,W,W,W,W"
    ",B,W,B,W11D10,B,W,B,W,B,W,B,W,B"
    ",W12A14,W,W,W,W,B,W13A9,W,W,B,W14A7,W,W"
    ",B,W,B,W,B,W15D24,B,W,B,W16D19,B,W,B"
    ",B,B,W17A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W18D12,B,W,B,W,B,W,B,W,B,W19D21,B"
    ",W20A11,W,W,W,W,B,B,B,W21A22,W,W,W,W"
    ",B,W,B,W,B,B,B,W22D23,B,W,B,W,B"
    ",W23A13,W,W,B,B,B,W24A20,W,W,W,W,W,W"
    ",B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 13, template 5: 23 answers.
const char* const kT1_5 =
    ",B,B,B,W1D18,B,B,B,B,B,B,B,W2D16,B"
    ",B,B,W3A19,W,W,B,B,B,B,B,W4A17,W,W"
    ",B,W5D1,B,W,B,W6D3,B,B,B,W7D14,B,W,B"
    ",W8A2,W,W,W,W,W,W,B,W9A15,W,W,W,W"
    ",B,W,B,W,B,W,B,W10D5,B,W,B,W,B"
    ",W11A22,W,W,B,W12A4,W,W,W,W,W,W,B,B"
    ",B,W,B,W13D21,B,W,B,W,B,W,B,B,B"
    ",W14A20,W,W,W,W,B,W15A13,W,W,B,B,B,B"
    ",B,W,B,W,B,W16D10,B,W,B,W17D7,B,B,B"
    ",W18A23,W,W,B,W19A6,W,W,W,W,W,W,B,B"
    ",B,W,B,W20D12,B,W,B,W,B,W,B,W21D9,B"
    ",B,B,W22A11,W,W,W,W,B,W23A8,W,W,W,W"
    ",B,B,B,W,B,W,B,B,B,W,B,W,B";

// Side 13, template 6: 26 answers.
const char* const kT1_6 =
    ",B,B,B,W1D23,B,W2D1,B,W3D26,B,W4D25,B,W5D3,B"
    ",B,B,W6A2,W,W,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W,B"
    ",B,B,W7A24,W,W,B,B,B,B,B,W8A22,W,W"
    ",B,W9D7,B,W,B,W10D5,B,W11D21,B,W12D19,B,W,B"
    ",W13A10,W,W,B,W14A4,W,W,W,W,W,W,W,W"
    ",B,W,B,W15D12,B,W,B,W,B,W,B,W,B"
    ",W16A6,W,W,W,W,W,W,B,W17A20,W,W,B,B"
    ",B,W,B,W,B,W,B,W18D14,B,W,B,W19D16,B"
    ",W20A11,W,W,B,W21A13,W,W,W,W,B,W22A17,W,W"
    ",B,W,B,W23D9,B,W,B,W,B,W24D18,B,W,B"
    ",W25A8,W,W,W,W,B,W26A15,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 13, template 7: 22 answers.
const char* const kT1_7 =
    ",B,W1D7,B,B,B,W2D4,B,W3D6,B,B,B,W4D19,B"
    ",B,W,B,B,W5A5,W,W,W,W,B,B,W,B"
    ",B,W,B,W6D2,B,W,B,W,B,W7D17,B,W,B"
    ",W8A3,W,W,W,W,W,W,B,W9A18,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W10A11,W,W,B,W11A20,W,W,W,W,B,B"
    ",B,W12D9,B,W,B,B,B,B,B,W,B,W13D15,B"
    ",W14A8,W,W,W,W,B,B,B,W15A16,W,W,W,W"
    ",B,W,B,W,B,W16D14,B,W17D12,B,W,B,W,B"
    ",W18A1,W,W,W,W,W,W,W,W,B,W19A21,W,W"
    ",B,W,B,W,B,W,B,W,B,W20D22,B,W,B"
    ",W21A10,W,W,B,W22A13,W,W,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B";

// Side 13, template 8: 23 answers.
const char* const kT1_8 =
    ",B,B,B,W1D7,B,W2D11,B,W3D12,B,W4D5,B,B,B"
    ",B,B,W5A6,W,W,W,W,W,W,W,W,B,B"
    ",B,W6D9,B,W,B,W,B,W,B,W,B,W7D14,B"
    ",W8A8,W,W,W,W,B,B,B,W9A13,W,W,W,W"
    ",B,W,B,W,B,W10D4,B,W11D2,B,W,B,W,B"
    ",W12A10,W,W,B,W13A3,W,W,W,W,W,W,B,B"
    ",B,W,B,W14D19,B,W,B,W,B,W,B,B,B"
    ",W15A1,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W16D16,B,B,B"
    ",B,B,W17A23,W,W,B,W18A15,W,W,W,W,B,B"
    ",B,W19D22,B,W,B,W20D21,B,W,B,W,B,W21D18,B"
    ",W22A20,W,W,W,W,W,W,B,W23A17,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 13, template 9: 23 answers.
const char* const kT1_9 =
    ",B,B,B,B,B,W1D15,B,W2D10,B,W3D12,B,W4D14,B"
    ",B,B,B,B,W5A11,W,W,W,W,W,W,W,W"
    ",B,W6D17,B,W7D19,B,W,B,W,B,W,B,W,B"
    ",W8A18,W,W,W,W,B,W9A13,W,W,W,W,W,W"
    ",B,W,B,W,B,W10D2,B,W,B,W,B,W,B"
    ",W11A20,W,W,B,W12A9,W,W,W,W,W,W,B,B"
    ",B,W,B,W13D21,B,W,B,W,B,W,B,W14D5,B"
    ",W15A16,W,W,W,W,W,W,B,B,B,W16A7,W,W"
    ",B,W,B,W,B,W,B,W17D4,B,W18D8,B,W,B"
    ",B,B,B,B,W19A3,W,W,W,W,W,W,W,W"
    ",B,W20D22,B,W21D23,B,W,B,W,B,W,B,W,B"
    ",W22A1,W,W,W,W,W,W,W,W,B,W23A6,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B";

// Side 13, template 10: 23 answers.
const char* const kT1_10 =
    ",B,B,B,W1D16,B,W2D19,B,W3D14,B,B,B,B,B"
    ",B,B,W4A15,W,W,W,W,W,W,B,B,B,B"
    ",B,W5D18,B,W,B,W,B,W,B,W6D12,B,B,B"
    ",W7A17,W,W,W,W,B,W8A13,W,W,W,W,B,B"
    ",B,W,B,W,B,W9D1,B,W,B,W,B,W10D10,B"
    ",B,B,B,B,W11A23,W,W,B,W12A11,W,W,W,W"
    ",B,W13D3,B,B,B,W,B,B,B,W,B,W,B"
    ",W14A4,W,W,B,W15A22,W,W,W,W,B,W16A20,W,W"
    ",B,W,B,W17D6,B,W,B,B,B,W18D8,B,W,B"
    ",W19A2,W,W,W,W,W,W,B,W20A9,W,W,W,W"
    ",B,W,B,W,B,W,B,W21D21,B,W,B,W,B"
    ",W22A5,W,W,B,W23A7,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B";

// Side 13, template 11: 24 answers.
const char* const kT1_11 =
    ",B,B,B,W1D3,B,W2D1,B,B,B,W3D18,B,W4D20,B"
    ",B,B,W5A2,W,W,W,W,B,W6A21,W,W,W,W"
    ",B,W7D5,B,W,B,W,B,W8D22,B,W,B,W,B"
    ",W9A4,W,W,W,W,B,W10A19,W,W,W,W,W,W"
    ",B,W,B,W,B,W11D16,B,W,B,W,B,W,B"
    ",W12A24,W,W,B,W13A17,W,W,W,W,W,W,W,W"
    ",B,W,B,W14D7,B,W,B,W,B,W,B,W,B"
    ",W15A6,W,W,W,W,W,W,B,W16A23,W,W,B,B"
    ",B,W,B,W,B,W,B,W17D9,B,W,B,W18D11,B"
    ",B,B,W19A15,W,W,B,W20A10,W,W,B,W21A12,W,W"
    ",B,B,B,W,B,W22D13,B,W,B,W23D14,B,W,B"
    ",B,B,W24A8,W,W,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W,B";

// Side 13, template 12: 21 answers.
const char* const kT1_12 =
    ",B,B,B,B,B,W1D7,B,W2D5,B,W3D21,B,W4D2,B"
    ",B,B,B,B,W5A1,W,W,W,W,W,W,W,W"
    ",B,B,B,W6D8,B,W,B,W,B,W,B,W,B"
    ",B,B,W7A6,W,W,W,W,W,W,B,W8A3,W,W"
    ",B,W9D10,B,W,B,W,B,W,B,B,B,W,B"
    ",W10A9,W,W,W,W,B,W11A20,W,W,B,W12A4,W,W"
    ",B,W,B,W,B,B,B,W,B,W13D14,B,W,B"
    ",W14A19,W,W,B,B,B,B,B,B,W,B,B,B"
    ",B,W,B,W15D18,B,W16D12,B,B,B,W,B,W17D16,B"
    ",W18A11,W,W,W,W,W,W,B,W19A15,W,W,W,W"
    ",B,W,B,W,B,W,B,W20D17,B,W,B,W,B"
    ",B,B,B,B,W21A13,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 13, template 13: 25 answers.
const char* const kT1_13 =
    ",B,W1D5,B,B,B,W2D3,B,W3D10,B,W4D1,B,W5D11,B"
    ",W6A6,W,W,B,W7A2,W,W,W,W,W,W,W,W"
    ",B,W,B,W8D9,B,W,B,W,B,W,B,W,B"
    ",W9A4,W,W,W,W,W,W,B,W10A25,W,W,B,B"
    ",B,W,B,W,B,W,B,W11D13,B,W,B,W12D24,B"
    ",W13A7,W,W,B,B,B,W14A12,W,W,W,W,W,W"
    ",B,W,B,B,B,W15D15,B,W,B,W,B,W,B"
    ",W16A8,W,W,B,W17A14,W,W,W,W,W,W,B,B"
    ",B,W,B,W18D17,B,W,B,W,B,W,B,W19D21,B"
    ",B,B,W20A16,W,W,W,W,W,W,B,W21A22,W,W"
    ",B,W22D19,B,W,B,W,B,W,B,W23D23,B,W,B"
    ",W24A18,W,W,W,W,B,W25A20,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 13, template 14: 24 answers.
const char* const kT1_14 =
    ",B,W1D2,B,W2D23,B,W3D21,B,W4D24,B,W5D16,B,B,B"
    ",W6A1,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B"
    ",W7A14,W,W,B,W8A22,W,W,B,W9A20,W,W,B,B"
    ",B,W,B,W10D13,B,W,B,B,B,W,B,W11D18,B"
    ",W12A12,W,W,W,W,B,W13A17,W,W,W,W,W,W"
    ",B,W,B,W,B,W14D10,B,B,B,W,B,W,B"
    ",W15A15,W,W,B,W16A11,W,W,B,B,B,W17A19,W,W"
    ",B,W,B,W18D4,B,W,B,W19D6,B,B,B,W,B"
    ",W20A3,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W21D8,B,W22D9,B"
    ",B,B,W23A5,W,W,B,W24A7,W,W,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B,W,B";

// Side 15, template 0: 27 answers.
const char* const kT2_0 =
    ",B,B,B,W1D5,B,W2D7,B,B,B,B,B,B,B,W3D18,B"
    ",B,B,W4A6,W,W,W,W,W,W,B,B,B,W5A19,W,W"
    ",B,B,B,W,B,W,B,B,B,W6D16,B,W7D14,B,W,B"
    ",B,B,B,W,B,W,B,B,W8A15,W,W,W,W,W,W"
    ",B,W9D3,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,W,B,W,B,B,B,B,W10A17,W,W,W,W,B,B"
    ",B,W,B,W,B,W11D1,B,W12D8,B,W,B,W,B,W13D12,B"
    ",W14A2,W,W,W,W,W,W,W,W,B,W15A13,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W16D10,B,W,B,W,B"
    ",W17A4,W,W,B,W18A9,W,W,W,W,W,W,B,W19A20,W,W"
    ",B,W,B,W20D25,B,W,B,W,B,W,B,B,B,W,B"
    ",B,B,W21A24,W,W,W,W,B,W22A23,W,W,B,W23A21,W,W"
    ",B,W24D27,B,W,B,W,B,B,B,W,B,W25D22,B,W,B"
    ",W26A26,W,W,W,W,B,B,B,W27A11,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 15, template 1: 26 answers.
const char* const kT2_1 =
    ",B,W1D4,B,W2D5,B,B,B,W3D11,B,W4D9,B,W5D12,B,B,B"
    ",W6A6,W,W,W,W,B,W7A10,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W8D2,B,W,B,W,B,W,B,B,B"
    ",W9A1,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,W10D16,B,W11D14,B"
    ",W12A3,W,W,W,W,W,W,B,W13A13,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W14D8,B,W,B,W,B,W,B"
    ",B,B,B,B,W15A7,W,W,W,W,B,W16A17,W,W,W,W"
    ",B,W17D22,B,W18D20,B,W,B,W,B,W19D18,B,W,B,W,B"
    ",W20A21,W,W,W,W,B,B,B,W21A15,W,W,W,W,W,W"
    ",B,W,B,W,B,W22D26,B,W23D24,B,W,B,W,B,W,B"
    ",B,B,W24A19,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B,B,B"
    ",B,B,W25A23,W,W,B,W26A25,W,W,B,B,B,B,B,B"
    ",B,B,B,W,B,B,B,W,B,B,B,B,B,B,B";

// Side 15, template 2: 29 answers.
const char* const kT2_2 =
    ",B,B,B,B,B,W1D1,B,W2D9,B,W3D3,B,B,B,B,B"
    ",B,B,B,B,W4A2,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,W5D28,B,W,B,W,B,W,B,W6D7,B,W7D5,B"
    ",B,B,W8A29,W,W,W,W,B,W9A4,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W10D11,B,W,B,W,B,W,B"
    ",B,B,W11A10,W,W,W,W,W,W,B,W12A6,W,W,W,W"
    ",B,W13D21,B,W,B,W,B,W,B,W14D13,B,W,B,W,B"
    ",W15A23,W,W,B,W16A12,W,W,W,W,W,W,B,W17A8,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W18D27,B,W,B"
    ",W19A22,W,W,W,W,B,B,B,W20A26,W,W,W,W,B,B"
    ",B,W,B,B,B,W21D19,B,W22D25,B,W,B,W,B,W23D15,B"
    ",B,W,B,B,W24A18,W,W,W,W,W,W,B,W25A16,W,W"
    ",B,W,B,W26D24,B,W,B,W,B,W,B,W27D17,B,W,B"
    ",W28A20,W,W,W,W,W,W,B,W29A14,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 15, template 3: 28 answers.
const char* const kT2_3 =
    ",B,W1D13,B,B,B,W2D11,B,B,B,W3D20,B,W4D18,B,B,B"
    ",W5A12,W,W,W,W,W,W,B,W6A19,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W7D17,B,W,B,W,B,W8D9,B"
    ",W9A14,W,W,B,W10A10,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,W,B"
    ",W11A15,W,W,B,W12A16,W,W,W,W,B,B,B,W13A24,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W14D22,B,W,B"
    ",B,B,B,B,B,B,B,W,B,B,W15A21,W,W,W,W"
    ",B,B,B,W16D2,B,W17D4,B,W,B,W18D25,B,W,B,W,B"
    ",B,B,W19A3,W,W,W,W,B,W20A26,W,W,B,W21A23,W,W"
    ",B,W22D6,B,W,B,W,B,W23D7,B,W,B,W24D27,B,W,B"
    ",W25A5,W,W,W,W,B,W26A8,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B"
    ",B,B,W27A1,W,W,W,W,W,W,B,W28A28,W,W,B,B"
    ",B,B,B,W,B,B,B,W,B,B,B,W,B,B,B";

// Side 15, template 4: 27 answers.
const char* const kT2_4 =
    ",B,B,B,W1D14,B,B,B,B,B,W2D6,B,B,B,B,B"
    ",B,B,B,W,B,B,W3A7,W,W,W,W,B,B,B,B"
    ",B,W4D15,B,W,B,W5D12,B,B,B,W,B,W6D8,B,W7D4,B"
    ",W8A13,W,W,W,W,W,W,B,W9A5,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W10D10,B,W,B,W,B,W,B"
    ",B,W,B,B,W11A11,W,W,W,W,B,B,B,W12A9,W,W"
    ",B,W,B,W13D23,B,W,B,W,B,W14D16,B,W15D2,B,W,B"
    ",B,B,W16A24,W,W,B,W17A3,W,W,W,W,W,W,W,W"
    ",B,W18D20,B,W,B,W19D18,B,W,B,W,B,W,B,W,B"
    ",W20A19,W,W,W,W,W,W,B,B,B,W21A17,W,W,B,B"
    ",B,W,B,W,B,W,B,W22D26,B,W23D27,B,W,B,W24D25,B"
    ",W25A21,W,W,B,W26A1,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,W,B"
    ",W27A22,W,W,W,W,B,B,B,B,W,B,B,B,B,B"
    ",B,W,B,B,B,B,B,B,B,W,B,B,B,B,B";

// Side 15, template 5: 26 answers.
const char* const kT2_5 =
    ",B,W1D24,B,W2D8,B,W3D26,B,W4D25,B,W5D2,B,B,B,B,B"
    ",W6A1,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,W7D22,B,B,B"
    ",B,B,B,W,B,W,B,B,W8A21,W,W,W,W,B,B"
    ",B,W9D6,B,W,B,W,B,B,B,W,B,W,B,W10D15,B"
    ",W11A7,W,W,W,W,B,B,B,W12A23,W,W,B,W13A18,W,W"
    ",B,W,B,W,B,W14D4,B,W15D20,B,W,B,B,B,W,B"
    ",W16A9,W,W,B,W17A3,W,W,W,W,W,W,B,W18A16,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B"
    ",W19A5,W,W,W,W,W,W,B,B,B,B,B,W20A17,W,W"
    ",B,W,B,B,B,W,B,W21D11,B,B,B,W22D13,B,W,B"
    ",B,B,B,B,W23A10,W,W,W,W,B,W24A14,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W25D19,B,W,B,W,B"
    ",B,B,B,B,B,B,W26A12,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 15, template 6: 31 answers.
const char* const kT2_6 =
    ",B,W1D28,B,W2D30,B,B,B,W3D4,B,W4D11,B,W5D6,B,B,B"
    ",W6A29,W,W,W,W,B,W7A5,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W8D2,B,W,B,W,B,W,B,W9D8,B"
    ",W10A1,W,W,W,W,W,W,W,W,B,W11A7,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W12D12,B,W,B,W,B"
    ",W13A31,W,W,B,W14A3,W,W,W,W,W,W,B,W15A9,W,W"
    ",B,W,B,W16D19,B,W,B,W,B,W,B,B,B,W,B"
    ",B,B,W17A21,W,W,W,W,B,W18A17,W,W,B,W19A10,W,W"
    ",B,W20D22,B,W,B,W,B,B,B,W,B,W21D14,B,W,B"
    ",W22A20,W,W,W,W,W,W,B,W23A13,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W24D25,B,W,B,W,B,W25D16,B"
    ",B,B,W26A18,W,W,W,W,W,W,B,W27A15,W,W,W,W"
    ",B,W28D24,B,W,B,W,B,W,B,W29D27,B,W,B,W,B"
    ",W30A23,W,W,W,W,B,W31A26,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,B,B,B,B";

// Side 15, template 7: 26 answers.
const char* const kT2_7 =
    ",B,B,B,W1D21,B,W2D2,B,B,B,B,B,B,B,W3D25,B"
    ",W4A22,W,W,W,W,W,W,B,B,B,B,B,W5A26,W,W"
    ",B,B,B,W,B,W,B,W6D4,B,B,B,W7D23,B,W,B"
    ",B,B,W8A3,W,W,W,W,W,W,B,W9A24,W,W,W,W"
    ",B,W10D15,B,W,B,W,B,W,B,W11D6,B,W,B,W,B"
    ",W12A17,W,W,B,W13A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,B,B"
    ",W14A16,W,W,B,B,B,W15A5,W,W,W,W,B,B,B,B"
    ",B,W,B,W16D12,B,W17D14,B,W,B,W,B,W18D8,B,B,B"
    ",W19A13,W,W,W,W,W,W,B,W20A7,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W21D10,B,W,B,W,B,W22D20,B"
    ",B,B,W23A11,W,W,W,W,W,W,B,W24A19,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",W25A18,W,W,W,W,B,W26A9,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,B,B,W,B,B,B,W,B,B,B";

// Side 15, template 8: 30 answers.
const char* const kT2_8 =
    ",B,W1D12,B,W2D10,B,B,B,W3D2,B,W4D8,B,W5D4,B,B,B"
    ",W6A11,W,W,W,W,B,W7A3,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W8D13,B,W,B,W,B,W,B,W9D6,B"
    ",B,B,W10A9,W,W,W,W,W,W,B,W11A5,W,W,W,W"
    ",B,W12D16,B,W,B,W,B,W,B,W13D15,B,W,B,W,B"
    ",W14A18,W,W,B,B,B,W15A14,W,W,W,W,B,W16A7,W,W"
    ",B,W,B,W17D30,B,W18D19,B,W,B,W,B,B,B,W,B"
    ",W19A1,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W,B,W,B,W20D23,B,W21D25,B"
    ",W22A17,W,W,B,W23A29,W,W,B,B,B,W24A24,W,W,W,W"
    ",B,W,B,B,B,W,B,W25D21,B,B,B,W,B,W,B"
    ",B,B,B,B,W26A20,W,W,W,W,B,W27A26,W,W,B,B"
    ",B,B,B,B,B,W,B,W,B,W28D27,B,W,B,W29D28,B"
    ",B,B,B,B,B,B,W30A22,W,W,W,W,W,W,W,W"
    ",B,B,B,B,B,B,B,W,B,W,B,W,B,W,B";

// Side 15, template 9: 30 answers.
const char* const kT2_9 =
    ",B,W1D14,B,W2D8,B,B,B,W3D6,B,W4D1,B,W5D5,B,W6D3,B"
    ",W7A13,W,W,W,W,B,W8A2,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W9D16,B,W,B,W,B,W,B,W,B"
    ",B,B,W10A15,W,W,W,W,B,W11A30,W,W,B,W12A4,W,W"
    ",B,W13D12,B,W,B,W,B,W14D29,B,W,B,W15D22,B,W,B"
    ",W16A11,W,W,W,W,B,W17A21,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W18D10,B,W,B,W,B,W,B,W19D24,B"
    ",B,B,W20A9,W,W,W,W,B,W21A23,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W22D17,B,W,B,W,B,W,B"
    ",B,B,W23A7,W,W,W,W,W,W,W,W,B,W24A28,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W25D26,B,W,B"
    ",B,B,B,B,B,B,W26A20,W,W,B,W27A25,W,W,W,W"
    ",B,B,B,B,B,B,B,W,B,W28D19,B,W,B,W,B"
    ",B,B,B,B,B,B,W29A18,W,W,W,W,B,W30A27,W,W"
    ",B,B,B,B,B,B,B,W,B,W,B,B,B,W,B";

// Side 15, template 10: 32 answers.
const char* const kT2_10 =
    ",B,W1D22,B,W2D24,B,B,B,W3D31,B,B,B,W4D26,B,W5D30,B"
    ",W6A23,W,W,W,W,B,W7A32,W,W,B,W8A29,W,W,W,W"
    ",B,W,B,W,B,W9D2,B,W,B,W10D28,B,W,B,W,B"
    ",W11A25,W,W,B,W12A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W13D4,B,W,B,W,B,W,B,W,B,B,B"
    ",W14A3,W,W,W,W,W,W,B,W15A27,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W16D6,B,W,B,W,B,B,B"
    ",B,B,W17A5,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W18D18,B,W,B,W,B,W,B,W19D12,B,W20D8,B,B,B"
    ",W21A17,W,W,W,W,B,W22A7,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W23D14,B,W,B,W,B,W,B,W24D10,B"
    ",W25A21,W,W,B,W26A13,W,W,W,W,B,W27A9,W,W,W,W"
    ",B,W,B,W28D20,B,W,B,W,B,W29D16,B,W,B,W,B"
    ",W30A19,W,W,W,W,B,W31A15,W,W,W,W,B,W32A11,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,B,B,W,B";

// Side 15, template 11: 30 answers.
const char* const kT2_11 =
    ",B,W1D11,B,W2D9,B,B,B,W3D6,B,B,B,W4D15,B,W5D13,B"
    ",W6A10,W,W,W,W,B,W7A12,W,W,B,W8A14,W,W,W,W"
    ",B,W,B,W,B,W9D2,B,W,B,W10D8,B,W,B,W,B"
    ",B,B,W11A7,W,W,W,W,W,W,W,W,B,W12A16,W,W"
    ",B,W13D22,B,W,B,W,B,W,B,W,B,W14D4,B,W,B"
    ",W15A23,W,W,B,W16A3,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W17D18,B,W,B,W,B,W,B,W,B,W,B"
    ",W18A17,W,W,W,W,W,W,B,B,B,W19A5,W,W,B,B"
    ",B,W,B,W,B,W,B,W20D24,B,W21D26,B,W,B,B,B"
    ",B,B,W22A1,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W23D20,B,W,B,W,B,W,B,W,B,W,B,W24D28,B"
    ",W25A19,W,W,W,W,B,W26A27,W,W,W,W,B,W27A29,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W28D30,B,W,B"
    ",W29A21,W,W,W,W,B,W30A25,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B";

// Side 15, template 12: 26 answers.
const char* const kT2_12 =
    ",B,W1D18,B,B,B,B,B,B,B,B,B,W2D3,B,W3D1,B"
    ",B,W,B,B,B,B,B,B,B,B,W4A4,W,W,W,W"
    ",B,W,B,W5D17,B,W6D15,B,B,B,W7D5,B,W,B,W,B"
    ",W8A16,W,W,W,W,W,W,B,W9A2,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,B,B,W10A19,W,W,W,W,B,B,B,W11A26,W,W"
    ",B,W12D20,B,W13D13,B,W,B,B,B,W14D7,B,W15D25,B,W,B"
    ",W16A14,W,W,W,W,W,W,B,W17A6,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W18D11,B,W,B,W,B,W,B"
    ",B,W,B,W,B,B,W19A12,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W20D9,B,W,B,W,B,B,B,W21D22,B"
    ",B,B,W22A8,W,W,W,W,W,W,W,W,B,W23A23,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W24D24,B,W,B"
    ",B,B,B,B,W25A10,W,W,B,W26A21,W,W,W,W,W,W"
    ",B,B,B,B,B,W,B,B,B,W,B,W,B,W,B";

// Side 15, template 13: 29 answers.
const char* const kT2_13 =
    ",B,B,B,B,B,B,B,W1D5,B,B,B,W2D28,B,W3D26,B"
    ",B,B,B,B,B,B,W4A6,W,W,B,W5A27,W,W,W,W"
    ",B,B,B,W6D7,B,W7D3,B,W,B,W8D19,B,W,B,W,B"
    ",B,B,W9A4,W,W,W,W,W,W,W,W,B,W10A29,W,W"
    ",B,W11D9,B,W,B,W,B,W,B,W,B,W12D1,B,W,B"
    ",W13A8,W,W,W,W,W,W,B,B,B,W14A25,W,W,W,W"
    ",B,W,B,W,B,W,B,W15D20,B,W16D22,B,W,B,W,B"
    ",W17A18,W,W,B,W18A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W19D11,B,W,B,W,B,W,B,W,B,W20D24,B"
    ",W21A10,W,W,W,W,B,W22A21,W,W,B,W23A23,W,W,W,W"
    ",B,W,B,W,B,W24D13,B,W,B,W25D15,B,W,B,W,B"
    ",B,B,W26A12,W,W,W,W,B,W27A16,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W28D17,B,W,B,W,B,B,B"
    ",B,B,B,B,W29A14,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,W,B,W,B,W,B,B,B,B,B";

// Side 15, template 14: 30 answers.
const char* const kT2_14 =
    ",B,B,B,W1D9,B,W2D15,B,B,B,W3D11,B,B,B,B,B"
    ",B,B,W4A10,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W5D7,B,W,B,W,B,B,B,W,B,W6D13,B,B,B"
    ",W7A8,W,W,W,W,B,B,B,W8A12,W,W,W,W,B,B"
    ",B,W,B,W,B,W9D28,B,W10D26,B,W,B,W,B,B,B"
    ",W11A16,W,W,B,W12A27,W,W,W,W,B,W13A14,W,W,B,B"
    ",B,W,B,W14D4,B,W,B,W,B,W15D19,B,W,B,W16D21,B"
    ",W17A6,W,W,W,W,B,W18A25,W,W,W,W,B,W19A23,W,W"
    ",B,W,B,W,B,W20D2,B,W,B,W,B,W21D24,B,W,B"
    ",B,B,W22A5,W,W,W,W,B,W23A20,W,W,W,W,W,W"
    ",B,W24D17,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",W25A3,W,W,W,W,W,W,B,B,W,B,B,W26A22,W,W"
    ",B,W,B,W,B,W,B,W27D29,B,W,B,W28D30,B,W,B"
    ",W29A18,W,W,B,W30A1,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,B,B";

// Side 17, template 0: 40 answers.
const char* const kT3_0 =
    ",B,W1D21,B,B,B,W2D32,B,W3D33,B,W4D25,B,B,B,W5D27,B,W6D29,B"
    ",W7A22,W,W,B,W8A31,W,W,W,W,W,W,B,W9A28,W,W,W,W"
    ",B,W,B,W10D19,B,W,B,W,B,W,B,W11D30,B,W,B,W,B"
    ",B,W,B,W,B,W,B,B,W12A26,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W13D5,B,W,B,W,B,W,B,W14D10,B"
    ",W15A20,W,W,W,W,B,W16A24,W,W,W,W,B,B,B,W17A11,W,W"
    ",B,W,B,W,B,W18D23,B,W,B,W,B,B,B,W19D8,B,W,B"
    ",B,B,W20A18,W,W,W,W,W,W,B,B,B,W21A9,W,W,W,W"
    ",B,W22D1,B,W,B,W,B,W,B,W23D7,B,W24D17,B,W,B,W,B"
    ",W25A38,W,W,B,B,B,W26A6,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W27D3,B,W,B,W,B,W,B,W,B,W28D13,B"
    ",W29A40,W,W,B,W30A4,W,W,W,W,W,W,B,W31A12,W,W,W,W"
    ",B,W,B,W32D37,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",W33A2,W,W,W,W,W,W,B,B,B,B,B,B,B,W34A16,W,W"
    ",B,W,B,W,B,W,B,W35D35,B,W36D36,B,B,B,W37D15,B,W,B"
    ",W38A39,W,W,B,W39A34,W,W,W,W,W,W,B,W40A14,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 17, template 1: 37 answers.
const char* const kT3_1 =
    ",B,W1D14,B,W2D16,B,W3D12,B,W4D10,B,B,B,W5D27,B,W6D29,B,W7D25,B"
    ",W8A11,W,W,W,W,W,W,W,W,B,W9A26,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",W10A15,W,W,B,W11A13,W,W,W,W,B,W12A28,W,W,B,W13A30,W,W"
    ",B,W,B,W14D17,B,W,B,W,B,W15D8,B,W,B,W16D6,B,W,B"
    ",B,B,W17A9,W,W,W,W,W,W,W,W,B,W18A24,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,W19D21,B,W,B,W,B"
    ",B,B,W20A18,W,W,B,B,B,W21A7,W,W,W,W,W,W,B,B"
    ",B,W22D34,B,W,B,B,B,W23D20,B,W,B,W,B,W,B,B,B"
    ",W24A35,W,W,B,B,B,W25A19,W,W,W,W,B,W26A31,W,W,W,W"
    ",B,W,B,W27D37,B,W28D3,B,W,B,W,B,W29D23,B,W,B,B,B"
    ",W30A33,W,W,W,W,W,W,B,B,B,W31A22,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W32D5,B,W33D32,B,W,B,W,B,B,B"
    ",W34A36,W,W,B,W35A4,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W36D1,B,W,B,W,B,W,B,W,B,W,B,B,B"
    ",B,B,W37A2,W,W,W,W,W,W,B,B,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,B,B";

// Side 17, template 2: 39 answers.
const char* const kT3_2 =
    ",B,W1D36,B,W2D34,B,B,B,W3D22,B,W4D38,B,W5D20,B,W6D37,B,W7D18,B"
    ",W8A35,W,W,W,W,B,W9A19,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W10D24,B,W,B,W,B,W,B,W,B,W,B"
    ",B,B,W11A23,W,W,W,W,W,W,B,W12A21,W,W,B,W13A39,W,W"
    ",B,W14D26,B,W,B,W,B,W,B,B,B,W,B,W15D1,B,W,B"
    ",W16A27,W,W,B,W17A33,W,W,B,B,B,B,B,W18A17,W,W,W,W"
    ",B,W,B,W19D29,B,W,B,B,B,B,B,W20D6,B,W,B,W,B"
    ",W21A25,W,W,W,W,W,W,B,B,B,W22A7,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W23D31,B,B,B,W,B,W,B,W24D3,B"
    ",W25A28,W,W,B,W26A30,W,W,W,W,B,W27A4,W,W,W,W,W,W"
    ",B,W,B,W28D14,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,B,W,B,B,W29A32,W,W,B,B,B,W30A5,W,W,W,W"
    ",B,W31D12,B,W,B,W32D10,B,W,B,W33D8,B,W34D16,B,W,B,W,B"
    ",W35A11,W,W,W,W,W,W,B,W36A2,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W37D15,B,W,B,W,B,W,B,W,B"
    ",W38A13,W,W,B,W39A9,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B";

// Side 17, template 3: 40 answers.
const char* const kT3_3 =
    ",B,B,B,W1D32,B,W2D34,B,B,B,W3D30,B,W4D37,B,W5D38,B,W6D28,B"
    ",W7A33,W,W,W,W,W,W,B,W8A29,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W9D35,B,W,B,W,B,W,B,W,B"
    ",B,B,W10A31,W,W,W,W,W,W,W,W,B,B,B,W11A39,W,W"
    ",B,W12D9,B,W,B,W,B,W,B,W,B,B,B,W13D26,B,W,B"
    ",B,W,B,B,B,B,W14A36,W,W,W,W,B,W15A27,W,W,W,W"
    ",B,W,B,W16D4,B,W17D2,B,W,B,W,B,W18D24,B,W,B,W,B"
    ",W19A3,W,W,W,W,W,W,B,B,B,W20A25,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W21D40,B,W22D10,B,W,B,W,B,W23D17,B"
    ",B,B,W24A1,W,W,W,W,W,W,W,W,W,W,B,W25A21,W,W"
    ",B,W26D6,B,W,B,W,B,W,B,W,B,W,B,W27D19,B,W,B"
    ",W28A5,W,W,W,W,W,W,B,W29A23,W,W,B,W30A18,W,W,W,W"
    ",B,W,B,W,B,W,B,W31D12,B,W,B,W32D15,B,W,B,W,B"
    ",W33A8,W,W,B,B,B,W34A11,W,W,W,W,W,W,B,W35A20,W,W"
    ",B,W,B,B,B,W36D14,B,W,B,W,B,W,B,W37D22,B,W,B"
    ",W38A7,W,W,B,W39A13,W,W,W,W,B,W40A16,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W,B,W,B";

// Side 17, template 4: 40 answers.
const char* const kT3_4 =
    ",B,W1D16,B,W2D18,B,B,B,W3D22,B,B,B,W4D26,B,B,B,W5D36,B"
    ",W6A17,W,W,W,W,B,W7A23,W,W,B,W8A37,W,W,B,B,W,B"
    ",B,W,B,W,B,W9D14,B,W,B,B,B,W,B,W10D28,B,W,B"
    ",W11A19,W,W,B,W12A21,W,W,W,W,B,W13A27,W,W,W,W,W,W"
    ",B,W,B,W14D20,B,W,B,W,B,W15D24,B,W,B,W,B,W,B"
    ",W16A15,W,W,W,W,W,W,B,W17A25,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W18D12,B,W,B,W,B,W,B,W19D30,B"
    ",B,B,B,B,W20A13,W,W,W,W,W,W,B,W21A29,W,W,W,W"
    ",B,W22D8,B,W23D2,B,W,B,W,B,W,B,W24D39,B,W,B,W,B"
    ",W25A7,W,W,W,W,B,W26A38,W,W,B,W27A40,W,W,B,W28A35,W,W"
    ",B,W,B,W,B,W29D4,B,W,B,W30D9,B,W,B,B,B,W,B"
    ",B,B,W31A1,W,W,W,W,W,W,W,W,W,W,B,W32A34,W,W"
    ",B,W33D5,B,W,B,W,B,W,B,W,B,W,B,W34D32,B,W,B"
    ",W35A3,W,W,W,W,W,W,B,W36A10,W,W,B,W37A31,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,B,B,W,B,W,B"
    ",W38A6,W,W,W,W,B,W39A11,W,W,W,W,B,W40A33,W,W,B,B"
    ",B,W,B,W,B,B,B,B,B,W,B,B,B,W,B,B,B";

// Side 17, template 5: 40 answers.
const char* const kT3_5 =
    ",B,B,B,W1D26,B,W2D23,B,W3D25,B,W4D27,B,W5D21,B,B,B,B,B"
    ",B,B,W6A22,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W7D10,B,W,B,W,B,W,B,W,B,W,B,W8D19,B,B,B"
    ",W9A11,W,W,B,W10A24,W,W,B,B,B,W11A20,W,W,W,W,B,B"
    ",B,W,B,W12D8,B,W,B,W13D6,B,B,B,W,B,W,B,W14D29,B"
    ",W15A9,W,W,W,W,B,W16A36,W,W,B,B,B,W17A28,W,W,W,W"
    ",B,W,B,W,B,W18D15,B,W,B,B,B,W19D17,B,W,B,W,B"
    ",B,B,W20A7,W,W,W,W,W,W,B,W21A18,W,W,W,W,B,B"
    ",B,W22D13,B,W,B,W,B,W,B,W23D35,B,W,B,W,B,W24D31,B"
    ",W25A12,W,W,W,W,B,W26A16,W,W,W,W,W,W,B,W27A32,W,W"
    ",B,W,B,W,B,W28D2,B,W,B,W,B,W,B,B,B,W,B"
    ",W29A14,W,W,B,W30A5,W,W,W,W,B,W31A30,W,W,W,W,W,W"
    ",B,W,B,W32D4,B,W,B,W,B,W33D37,B,W,B,B,B,W,B"
    ",B,B,W34A3,W,W,W,W,B,W35A38,W,W,B,W36A33,W,W,W,W"
    ",B,W37D39,B,W,B,W,B,W38D40,B,W,B,B,B,B,B,W,B"
    ",W39A1,W,W,W,W,W,W,W,W,W,W,B,W40A34,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,W,B,B,B,B,B,W,B";

// Side 17, template 6: 33 answers.
const char* const kT3_6 =
    ",B,W1D12,B,B,B,B,B,B,B,W2D16,B,W3D21,B,W4D18,B,B,B"
    ",W5A14,W,W,W,W,W,W,B,W6A17,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,B,B,B,B,W,B,W,B,W,B,B,B"
    ",W7A15,W,W,W,W,B,B,B,W8A22,W,W,B,W9A19,W,W,W,W"
    ",B,W,B,B,B,W10D10,B,W11D23,B,W,B,B,B,W,B,B,B"
    ",W12A11,W,W,W,W,W,W,W,W,W,W,B,W13A20,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B,W14D1,B"
    ",W15A13,W,W,W,W,W,W,B,B,B,B,B,B,B,W16A32,W,W"
    ",B,W,B,B,B,W,B,W17D7,B,W18D9,B,B,B,B,B,W,B"
    ",B,B,B,B,W19A8,W,W,W,W,W,W,B,W20A33,W,W,W,W"
    ",B,W21D27,B,W22D29,B,W,B,W,B,W,B,W23D3,B,B,B,W,B"
    ",W24A28,W,W,W,W,B,W25A6,W,W,W,W,W,W,B,W26A31,W,W"
    ",B,W,B,W,B,W27D25,B,W,B,W,B,W,B,W28D5,B,W,B"
    ",W29A30,W,W,B,W30A24,W,W,W,W,B,W31A4,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",W32A26,W,W,W,W,W,W,B,B,B,W33A2,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 17, template 7: 40 answers.
const char* const kT3_7 =
    ",B,B,B,W1D26,B,W2D24,B,W3D36,B,W4D37,B,B,B,W5D15,B,B,B"
    ",B,B,W6A25,W,W,W,W,W,W,W,W,B,W7A20,W,W,B,B"
    ",B,W8D28,B,W,B,W,B,W,B,W,B,W9D17,B,W,B,W10D18,B"
    ",W11A27,W,W,W,W,W,W,B,B,B,W12A16,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W13D38,B,W14D1,B,W,B,W,B,W,B"
    ",W15A35,W,W,B,W16A23,W,W,W,W,W,W,B,W17A19,W,W,B,B"
    ",B,W,B,W18D30,B,W,B,W,B,W,B,W19D22,B,W,B,W20D21,B"
    ",W21A29,W,W,W,W,B,B,B,W22A14,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W23D40,B,W,B,W,B,W,B,W,B"
    ",B,B,W24A34,W,W,B,W25A39,W,W,W,W,B,B,B,B,B,B"
    ",B,W26D32,B,W,B,B,B,W,B,W,B,W27D7,B,W28D13,B,W29D3,B"
    ",W30A31,W,W,W,W,B,B,B,W31A2,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W32D9,B,W,B,W,B,W,B,W,B"
    ",W33A33,W,W,B,B,B,W34A8,W,W,W,W,W,W,B,W35A6,W,W"
    ",B,W,B,W36D11,B,W37D12,B,W,B,W,B,W,B,W38D5,B,W,B"
    ",B,B,W39A10,W,W,W,W,W,W,B,B,B,W40A4,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,W,B,W,B";

// Side 17, template 8: 38 answers.
const char* const kT3_8 =
    ",B,W1D29,B,W2D35,B,W3D27,B,B,B,B,B,W4D23,B,W5D21,B,B,B"
    ",W6A28,W,W,W,W,W,W,W,W,B,W7A22,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W8D25,B,W,B,W,B,B,B"
    ",W9A34,W,W,B,W10A26,W,W,W,W,W,W,B,W11A24,W,W,W,W"
    ",B,W,B,W12D31,B,W,B,B,B,W,B,W13D1,B,W,B,B,B"
    ",W14A30,W,W,W,W,B,W15A20,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W16D33,B,B,B,W,B,W,B,W,B,B,B"
    ",B,B,W17A32,W,W,W,W,B,B,B,W18A38,W,W,B,B,B,B"
    ",B,W19D5,B,W,B,W,B,W20D18,B,B,B,W,B,W21D37,B,B,B"
    ",W22A8,W,W,B,B,B,W23A19,W,W,B,W24A36,W,W,W,W,B,B"
    ",B,W,B,B,B,W25D3,B,W,B,W26D10,B,W,B,W,B,W27D14,B"
    ",W28A7,W,W,B,W29A2,W,W,W,W,W,W,W,W,B,W30A15,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,W31D12,B,W,B"
    ",W32A4,W,W,W,W,W,W,B,W33A17,W,W,B,W34A13,W,W,W,W"
    ",B,W,B,B,B,W,B,B,B,W,B,W35D16,B,W,B,W,B"
    ",W36A6,W,W,B,W37A9,W,W,B,W38A11,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,B,B,W,B,W,B,W,B,B,B";

// Side 17, template 10: 40 answers.
const char* const kT3_10 =
    ",B,W1D37,B,W2D32,B,B,B,W3D30,B,W4D38,B,W5D25,B,W6D27,B,B,B"
    ",W7A36,W,W,W,W,B,W8A26,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W9D34,B,W,B,W,B,W,B,W,B,W10D29,B"
    ",B,B,W11A31,W,W,W,W,W,W,B,W12A28,W,W,W,W,W,W"
    ",B,W13D35,B,W,B,W,B,W,B,W14D23,B,W,B,W,B,W,B"
    ",W15A33,W,W,W,W,W,W,B,W16A24,W,W,W,W,B,B,W,B"
    ",B,W,B,W,B,W,B,W17D21,B,W,B,W,B,W18D2,B,W,B"
    ",B,W,B,B,B,B,W19A22,W,W,W,W,B,W20A1,W,W,B,B"
    ",B,W,B,W21D16,B,W22D14,B,W,B,W,B,W23D10,B,W,B,W24D4,B"
    ",B,B,W25A15,W,W,W,W,W,W,B,W26A3,W,W,W,W,W,W"
    ",B,W27D18,B,W,B,W,B,W,B,W28D12,B,W,B,W,B,W,B"
    ",W29A17,W,W,W,W,W,W,B,W30A11,W,W,W,W,B,W31A9,W,W"
    ",B,W,B,W,B,W,B,W32D39,B,W,B,W,B,W33D6,B,W,B"
    ",B,W,B,B,W34A13,W,W,W,W,W,W,B,W35A5,W,W,W,W"
    ",B,W,B,W36D20,B,W,B,W,B,W,B,W37D8,B,W,B,W,B"
    ",W38A19,W,W,W,W,B,W39A40,W,W,B,W40A7,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,B,B,W,B,W,B,B,B";

// Side 17, template 11: 38 answers.
const char* const kT3_11 =
    ",B,W1D10,B,W2D12,B,W3D8,B,B,B,W4D4,B,W5D33,B,W6D2,B,B,B"
    ",W7A9,W,W,W,W,W,W,B,W8A3,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W9D6,B,W,B,W,B,W,B,W10D35,B"
    ",W11A11,W,W,B,W12A5,W,W,W,W,W,W,B,W13A34,W,W,W,W"
    ",B,W,B,W14D13,B,W,B,W,B,W,B,W15D38,B,W,B,W,B"
    ",W16A7,W,W,W,W,W,W,W,W,B,W17A1,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W18D16,B,W,B,W,B,W19D37,B"
    ",B,B,W20A14,W,W,B,W21A15,W,W,W,W,B,W22A36,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B,W23D32,B,W,B,W,B"
    ",B,B,B,B,B,B,B,B,W24A31,W,W,W,W,B,B,B,B"
    ",B,B,B,W25D25,B,B,B,W26D30,B,W,B,W,B,W27D20,B,W28D18,B"
    ",B,B,W29A24,W,W,W,W,W,W,W,W,B,W30A19,W,W,W,W"
    ",B,W31D27,B,W,B,B,B,W,B,W,B,W32D22,B,W,B,W,B"
    ",W33A26,W,W,W,W,W,W,B,W34A17,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,B,B,W35D29,B,W,B,W,B,W,B,W,B"
    ",B,B,W36A28,W,W,W,W,W,W,B,W37A23,W,W,B,W38A21,W,W"
    ",B,B,B,W,B,B,B,W,B,B,B,W,B,B,B,W,B";

// Side 17, template 12: 36 answers.
const char* const kT3_12 =
    ",B,B,B,W1D21,B,W2D26,B,W3D14,B,W4D25,B,W5D12,B,B,B,B,B"
    ",B,B,W6A13,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W7D23,B,W,B,W,B,W,B,W,B,W,B,W8D10,B,B,B"
    ",W9A22,W,W,W,W,B,W10A20,W,W,B,W11A11,W,W,W,W,B,B"
    ",B,W,B,W,B,W12D16,B,W,B,B,B,W,B,W,B,B,B"
    ",W13A24,W,W,B,W14A15,W,W,W,W,B,B,B,W15A27,W,W,B,B"
    ",B,W,B,W16D18,B,W,B,W,B,W17D31,B,B,B,W,B,W18D8,B"
    ",B,B,W19A17,W,W,W,W,B,W20A32,W,W,B,W21A9,W,W,W,W"
    ",B,B,B,W,B,W,B,B,B,W,B,W22D29,B,W,B,W,B"
    ",B,B,W23A19,W,W,W,W,B,W24A30,W,W,W,W,B,W25A28,W,W"
    ",B,W26D34,B,W,B,W,B,W27D36,B,W,B,W,B,W28D6,B,W,B"
    ",W29A35,W,W,B,B,B,B,W,B,B,W30A7,W,W,W,W,W,W"
    ",B,W,B,B,B,W31D2,B,W,B,W32D4,B,W,B,W,B,W,B"
    ",W33A3,W,W,W,W,W,W,W,W,W,W,B,W34A33,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W,B,B,B"
    ",B,B,W35A1,W,W,W,W,B,W36A5,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,W,B,B,B,W,B,B,B,W,B,B,B";

// Side 17, template 13: 36 answers.
const char* const kT3_13 =
    ",B,W1D30,B,W2D32,B,B,B,W3D26,B,B,B,W4D19,B,W5D25,B,W6D21,B"
    ",W7A31,W,W,W,W,B,W8A27,W,W,B,W9A20,W,W,W,W,W,W"
    ",B,W,B,W,B,W10D17,B,W,B,W11D28,B,W,B,W,B,W,B"
    ",W12A34,W,W,B,W13A18,W,W,W,W,W,W,W,W,B,W14A24,W,W"
    ",B,W,B,W15D35,B,W,B,W,B,W,B,W,B,W16D23,B,W,B"
    ",W17A29,W,W,W,W,W,W,B,B,B,B,B,W18A22,W,W,W,W"
    ",B,W,B,W,B,W,B,W19D1,B,W20D14,B,B,B,W,B,W,B"
    ",W21A33,W,W,B,W22A16,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,B,B,W23D8,B,W24D13,B"
    ",B,W,B,B,W25A15,W,W,W,W,W,W,B,W26A12,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W27D36,B,W,B,W,B"
    ",B,B,B,B,B,B,W28A7,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,W29D3,B,W,B,W,B,W,B,W,B,W30D10,B"
    ",B,B,B,B,W31A4,W,W,W,W,B,B,B,W32A9,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W33D6,B,W34D5,B,W,B,W,B"
    ",B,B,B,B,W35A2,W,W,W,W,W,W,W,W,B,W36A11,W,W"
    ",B,B,B,B,B,W,B,W,B,W,B,W,B,B,B,W,B";

// Side 17, template 14: 32 answers.
const char* const kT3_14 =
    ",B,W1D27,B,W2D25,B,B,B,W3D9,B,W4D7,B,B,B,B,B,B,B"
    ",W5A26,W,W,W,W,B,W6A8,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W7D23,B,W,B,W,B,W8D5,B,W9D10,B,B,B"
    ",B,B,W10A24,W,W,W,W,B,W11A6,W,W,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,W12D3,B,W,B,W,B,W,B,B,B"
    ",B,B,B,B,W13A22,W,W,W,W,B,W14A11,W,W,B,B,B,B"
    ",B,W15D29,B,B,B,W,B,W,B,W16D21,B,W,B,W17D12,B,B,B"
    ",W18A30,W,W,B,B,W,B,W,B,W,B,W,B,W,B,B,B"
    ",B,W,B,W19D1,B,W,B,W,B,W,B,W,B,W,B,B,B"
    ",W20A28,W,W,W,W,B,W21A4,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,W22D14,B"
    ",B,B,W23A2,W,W,W,W,W,W,B,B,B,W24A13,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W25D18,B,W26D16,B,W,B,W,B"
    ",B,B,W27A31,W,W,W,W,B,W28A17,W,W,W,W,B,W29A20,W,W"
    ",B,B,B,W,B,B,B,B,B,W,B,W,B,W30D19,B,W,B"
    ",B,B,W31A32,W,W,W,W,B,B,B,W32A15,W,W,W,W,W,W"
    ",B,B,B,W,B,B,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 0: 48 answers.
const char* const kT4_0 =
    ",B,W1D6,B,W2D10,B,W3D4,B,B,B,B,B,B,B,W4D43,B,W5D45,B,W6D41,B"
    ",W7A5,W,W,W,W,W,W,B,B,B,B,B,W8A42,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W9D11,B,W10D2,B,B,B,W,B,W,B,W,B"
    ",W11A9,W,W,B,W12A3,W,W,W,W,W,W,B,W13A44,W,W,B,W14A48,W,W"
    ",B,W,B,W15D8,B,W,B,W,B,W,B,B,B,W,B,W16D47,B,W,B"
    ",B,W,B,W,B,W,B,B,W17A14,W,W,B,B,B,W18A46,W,W,W,W"
    ",B,W,B,W,B,W,B,W19D13,B,W,B,B,B,W20D39,B,W,B,W,B"
    ",W21A7,W,W,W,W,B,W22A12,W,W,W,W,B,W23A40,W,W,W,W,W,W"
    ",B,W,B,W,B,W24D30,B,W,B,W,B,W25D15,B,W,B,W,B,W,B"
    ",B,B,B,B,W26A1,W,W,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W27D38,B,W28D32,B,W,B,W,B,W,B,W,B,W,B,W29D26,B,B,B"
    ",W30A31,W,W,W,W,W,W,B,B,B,W31A29,W,W,B,W32A27,W,W,B,B"
    ",B,W,B,W,B,W,B,B,B,W33D21,B,W,B,W34D28,B,W,B,W35D17,B"
    ",B,B,W36A37,W,W,B,B,B,W37A16,W,W,W,W,W,W,W,W,W,W"
    ",B,W38D34,B,W,B,W39D36,B,B,B,W,B,W,B,W,B,W,B,W,B"
    ",W40A33,W,W,W,W,W,W,B,W41A25,W,W,B,B,B,B,B,W42A20,W,W"
    ",B,W,B,W,B,W,B,W43D23,B,W,B,W44D24,B,B,B,W45D19,B,W,B"
    ",W46A35,W,W,B,B,B,W47A22,W,W,W,W,W,W,B,W48A18,W,W,W,W"
    ",B,W,B,B,B,B,B,W,B,W,B,W,B,B,B,W,B,W,B";

// Side 19, template 1: 46 answers.
const char* const kT4_1 =
    ",B,B,B,B,B,B,B,W1D27,B,B,B,W2D31,B,B,B,B,B,W3D39,B"
    ",B,B,B,B,B,B,W4A28,W,W,B,W5A36,W,W,B,W6A40,W,W,W,W"
    ",B,B,B,B,B,W7D15,B,W,B,B,B,W,B,W8D35,B,B,B,W,B"
    ",B,B,B,B,W9A26,W,W,W,W,B,W10A34,W,W,W,W,B,W11A41,W,W"
    ",B,W12D17,B,W13D25,B,W,B,W,B,W14D33,B,W,B,W,B,W15D37,B,W,B"
    ",W16A16,W,W,W,W,W,W,B,W17A32,W,W,W,W,B,W18A38,W,W,W,W"
    ",B,W,B,W,B,W,B,W19D13,B,W,B,W,B,W20D29,B,W,B,W,B"
    ",W21A24,W,W,B,W22A14,W,W,W,W,B,W23A30,W,W,W,W,W,W,B,B"
    ",B,W,B,W24D19,B,W,B,W,B,W25D3,B,W,B,W,B,W,B,B,B"
    ",W26A18,W,W,W,W,B,W27A12,W,W,W,W,B,W28A42,W,W,B,B,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W29D5,B,W,B,W30D1,B,B,B"
    ",B,B,W31A23,W,W,B,B,B,W32A2,W,W,W,W,W,W,W,W,B,B"
    ",B,W33D21,B,W,B,B,B,W34D6,B,W,B,W,B,W,B,W,B,W35D44,B"
    ",W36A20,W,W,W,W,B,W37A4,W,W,W,W,W,W,B,W38A45,W,W,W,W"
    ",B,W,B,W,B,W39D8,B,W,B,W,B,W,B,W40D46,B,W,B,W,B"
    ",W41A22,W,W,B,W42A9,W,W,W,W,B,B,B,W43A43,W,W,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W44D10,B,W45D11,B,W,B,W,B,W,B"
    ",B,W,B,B,W46A7,W,W,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W,B,B,B,B,B,B,B";

// Side 19, template 2: 44 answers.
const char* const kT4_2 =
    ",B,W1D37,B,B,B,B,B,B,B,B,B,W2D27,B,W3D26,B,W4D24,B,B,B"
    ",W5A38,W,W,B,B,B,B,B,B,B,W6A25,W,W,W,W,W,W,B,B"
    ",B,W,B,W7D32,B,B,B,B,B,B,B,W,B,W,B,W,B,W8D22,B"
    ",W9A36,W,W,W,W,B,B,B,B,B,B,B,B,B,W10A23,W,W,W,W"
    ",B,W,B,W,B,W11D39,B,W12D30,B,B,B,W13D40,B,W14D42,B,W,B,W,B"
    ",B,B,W15A31,W,W,W,W,W,W,B,W16A41,W,W,W,W,B,B,W,B"
    ",B,W17D34,B,W,B,W,B,W,B,W18D28,B,W,B,W,B,W19D20,B,W,B"
    ",W20A33,W,W,W,W,B,W21A29,W,W,W,W,W,W,B,W22A21,W,W,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W23D11,B,W,B,W,B"
    ",W24A35,W,W,B,B,B,B,B,W25A43,W,W,B,W26A19,W,W,W,W,B,B"
    ",B,W,B,W27D6,B,B,B,W28D2,B,W,B,W29D44,B,W,B,W,B,W30D18,B"
    ",B,B,W31A10,W,W,B,W32A1,W,W,W,W,W,W,W,W,B,B,W,B"
    ",B,B,B,W,B,B,B,W,B,W,B,W,B,W,B,W33D13,B,W,B"
    ",B,B,W34A5,W,W,W,W,W,W,B,B,B,W35A12,W,W,W,W,W,W"
    ",B,W36D8,B,W,B,B,B,W,B,W37D4,B,B,B,W,B,W,B,W,B"
    ",W38A7,W,W,W,W,B,W39A3,W,W,W,W,B,B,B,W40A17,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W,B,B,B,W41D15,B,W,B,W42D16,B"
    ",W43A9,W,W,B,B,B,B,B,B,B,B,B,W44A14,W,W,W,W,W,W"
    ",B,W,B,B,B,B,B,B,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 3: 44 answers.
const char* const kT4_3 =
    ",B,W1D21,B,W2D24,B,W3D23,B,W4D19,B,B,B,W5D25,B,B,B,W6D27,B,B,B"
    ",W7A20,W,W,W,W,W,W,W,W,B,W8A26,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W,B,W9D17,B,W,B,B,B,W,B,W10D15,B"
    ",W11A22,W,W,B,B,B,W12A18,W,W,W,W,W,W,W,W,B,W13A16,W,W"
    ",B,W,B,W14D33,B,W15D35,B,W,B,W,B,W,B,B,B,W16D3,B,W,B"
    ",B,B,W17A34,W,W,W,W,B,W18A43,W,W,B,W19A14,W,W,W,W,W,W"
    ",B,W20D31,B,W,B,W,B,W21D1,B,W,B,W22D44,B,B,B,W,B,W,B"
    ",W23A32,W,W,W,W,B,W24A2,W,W,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W25D29,B,W,B,W,B,W,B,B,B,W,B,W26D12,B"
    ",W27A30,W,W,W,W,W,W,B,W28A42,W,W,B,W29A11,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,B,B,B,B,W,B,W,B"
    ",W30A36,W,W,B,W31A28,W,W,W,W,W,W,B,B,B,W32A13,W,W,W,W"
    ",B,W,B,W33D38,B,W,B,B,B,W,B,W34D5,B,W35D10,B,W,B,W,B"
    ",B,B,W36A37,W,W,W,W,W,W,B,W37A4,W,W,W,W,W,W,B,B"
    ",B,W38D40,B,W,B,W,B,B,B,W39D7,B,W,B,W,B,W,B,B,B"
    ",W40A39,W,W,W,W,B,W41A6,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,B,B,B,B,W,B,W,B,W42D9,B,B,B,B,B"
    ",W43A41,W,W,B,B,B,B,B,B,B,W44A8,W,W,W,W,B,B,B,B"
    ",B,W,B,B,B,B,B,B,B,B,B,W,B,W,B,B,B,B,B";

// Side 19, template 4: 40 answers.
const char* const kT4_4 =
    ",B,B,B,W1D5,B,W2D8,B,W3D2,B,W4D4,B,B,B,W5D40,B,B,B,B,B"
    ",B,B,W6A3,W,W,W,W,W,W,W,W,B,B,W,B,B,B,B,B"
    ",B,W7D7,B,W,B,W,B,W,B,W,B,W8D20,B,W,B,B,B,B,B"
    ",W9A6,W,W,W,W,B,W10A1,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W11D10,B,W,B,W,B,W,B,W,B,W12D36,B,B,B"
    ",B,B,B,B,W13A9,W,W,W,W,B,W14A21,W,W,B,W15A37,W,W,B,B"
    ",B,W16D12,B,B,B,W,B,W,B,W17D18,B,W,B,W18D22,B,W,B,B,B"
    ",W19A13,W,W,B,W20A39,W,W,B,W21A19,W,W,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W22D38,B,W,B,W,B,W,B,W,B,B,B"
    ",W23A14,W,W,B,W24A17,W,W,W,W,W,W,B,W25A35,W,W,B,B,B,B"
    ",B,W,B,W26D15,B,W,B,W,B,W,B,W27D28,B,W,B,W28D24,B,B,B"
    ",W29A11,W,W,W,W,W,W,B,B,B,W30A23,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W31D30,B,W32D34,B,W,B,W,B,W,B,W33D26,B"
    ",B,B,W34A16,W,W,B,W35A29,W,W,W,W,W,W,B,W36A25,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,B,B,W37A33,W,W,W,W,B,B,B,B,B,B,B,W38A27,W,W"
    ",B,B,B,B,B,B,B,W,B,B,B,W39D32,B,B,B,B,B,W,B"
    ",B,B,B,B,W40A31,W,W,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,B,B,B,B,B,B,W,B,B,B,W,B,B,B,B,B,B,B";

// Side 19, template 5: 35 answers.
const char* const kT4_5 =
    ",B,W1D16,B,B,B,W2D13,B,B,B,B,B,W3D22,B,W4D23,B,W5D20,B,B,B"
    ",W6A15,W,W,W,W,W,W,B,B,B,W7A21,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W8D11,B,B,B,W,B,W,B,W,B,B,B"
    ",W9A17,W,W,B,W10A12,W,W,W,W,B,B,W,B,B,W11A24,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W12D18,B,W,B,B,B"
    ",B,W,B,B,W13A14,W,W,W,W,B,B,B,W14A19,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W15D25,B,W16D5,B,W,B,W,B,B,B"
    ",B,B,B,B,B,B,W17A10,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,B,B,W,B,W,B,W,B,W,B,B,B,B,B"
    ",B,B,B,B,B,B,B,B,B,B,W18A26,W,W,B,B,B,B,B,B"
    ",B,W19D34,B,W20D1,B,B,B,W21D3,B,W22D27,B,W,B,B,B,B,B,W23D7,B"
    ",W24A35,W,W,W,W,B,W25A4,W,W,W,W,W,W,B,B,B,B,W,B"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W26D9,B,W27D8,B,W,B"
    ",W28A33,W,W,W,W,B,W29A28,W,W,B,W30A6,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W31D30,B,W,B,W32D29,B,W,B,W,B,W,B,W,B"
    ",B,B,W33A2,W,W,W,W,W,W,W,W,B,B,W,B,W,B,W,B"
    ",B,W34D32,B,W,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",W35A31,W,W,W,W,B,B,B,B,W,B,B,B,W,B,W,B,W,B"
    ",B,W,B,W,B,B,B,B,B,W,B,B,B,W,B,W,B,W,B";

// Side 19, template 6: 38 answers.
const char* const kT4_6 =
    ",B,W1D23,B,W2D21,B,B,B,W3D19,B,W4D26,B,B,B,B,B,B,B,B,B"
    ",W5A22,W,W,W,W,B,W6A25,W,W,W,W,B,B,B,B,B,B,B,B"
    ",B,W,B,W,B,W7D24,B,W,B,W,B,B,B,B,B,B,B,B,B"
    ",B,B,W8A20,W,W,W,W,W,W,B,B,B,B,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,W,B,W9D28,B,B,B,B,B,B,B,B,B"
    ",B,B,B,B,B,B,W10A27,W,W,W,W,W,W,W,W,B,B,B,B"
    ",B,B,B,B,B,W11D17,B,W,B,W,B,B,B,B,B,B,B,W12D11,B"
    ",B,B,B,B,W13A18,W,W,W,W,W,W,B,B,B,W14A13,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W,B,B,B,W15D9,B,B,B,W,B"
    ",B,B,B,B,W16A29,W,W,B,B,B,B,B,W17A10,W,W,W,W,W,W"
    ",B,W18D34,B,B,B,W,B,W19D1,B,W20D30,B,B,B,W,B,B,B,W,B"
    ",W21A36,W,W,B,W22A16,W,W,W,W,W,W,B,W23A14,W,W,B,W24A12,W,W"
    ",B,W,B,W25D32,B,W,B,W,B,W,B,W26D3,B,W,B,B,B,W,B"
    ",W27A33,W,W,W,W,B,W28A38,W,W,B,W29A8,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,B,B,W,B,W30D15,B,W,B,W,B,B,B,W31D5,B"
    ",W32A35,W,W,W,W,B,W33A2,W,W,W,W,W,W,B,W34A6,W,W,W,W"
    ",B,W,B,W,B,W35D37,B,W,B,W,B,W,B,W36D7,B,B,B,W,B"
    ",B,B,W37A31,W,W,W,W,W,W,B,W38A4,W,W,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B";

// Side 19, template 7: 49 answers.
const char* const kT4_7 =
    ",B,W1D45,B,W2D43,B,W3D47,B,B,B,W4D29,B,W5D25,B,B,B,B,B,B,B"
    ",W6A44,W,W,W,W,W,W,B,W7A28,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W8D31,B,W9D23,B,W10D30,B"
    ",W11A46,W,W,W,W,B,B,B,B,B,W12A24,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W13D1,B,B,B,W14D27,B,W,B,W,B,W,B,W,B"
    ",B,B,W15A42,W,W,W,W,B,W16A26,W,W,W,W,B,W17A32,W,W,B,B"
    ",B,W18D38,B,W,B,W,B,W19D49,B,W,B,W,B,W20D21,B,W,B,W21D33,B"
    ",W22A39,W,W,B,W23A48,W,W,W,W,B,B,B,W24A22,W,W,W,W,W,W"
    ",B,W,B,W25D41,B,W,B,W,B,W26D19,B,W27D36,B,W,B,W,B,W,B"
    ",W28A37,W,W,W,W,W,W,B,W29A20,W,W,W,W,W,W,B,W30A34,W,W"
    ",B,W,B,W,B,W,B,W31D3,B,W,B,W,B,W,B,B,B,W,B"
    ",W32A40,W,W,B,W33A2,W,W,W,W,W,W,B,B,B,B,B,W34A35,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W35D10,B,B,B,B,B,W,B"
    ",B,B,B,B,B,B,W36A18,W,W,B,W37A11,W,W,B,B,B,B,B,B"
    ",B,W38D16,B,W39D14,B,B,B,W,B,W40D12,B,W,B,W41D5,B,B,B,W42D7,B"
    ",W43A15,W,W,W,W,B,W44A4,W,W,W,W,W,W,W,W,B,W45A8,W,W"
    ",B,W,B,W,B,W46D17,B,W,B,W,B,W,B,W,B,W47D9,B,W,B"
    ",B,B,W48A13,W,W,W,W,W,W,B,B,B,W49A6,W,W,W,W,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 8: 46 answers.
const char* const kT4_8 =
    ",B,B,B,W1D5,B,W2D9,B,W3D3,B,B,B,W4D1,B,W5D24,B,W6D21,B,B,B"
    ",B,B,W7A4,W,W,W,W,W,W,B,W8A20,W,W,W,W,W,W,B,B"
    ",B,W9D7,B,W,B,W,B,W,B,W10D19,B,W,B,W,B,W,B,W11D23,B"
    ",W12A6,W,W,W,W,B,W13A2,W,W,W,W,W,W,B,W14A22,W,W,W,W"
    ",B,W,B,W,B,W15D11,B,W,B,W,B,W,B,W16D46,B,W,B,W,B"
    ",W17A8,W,W,B,W18A10,W,W,W,W,B,W19A45,W,W,W,W,B,B,W,B"
    ",B,W,B,W20D13,B,W,B,W,B,W21D43,B,W,B,W,B,B,B,W,B"
    ",B,B,W22A12,W,W,W,W,B,W23A44,W,W,W,W,B,B,B,B,B,B"
    ",B,B,B,W,B,W,B,B,B,W,B,W,B,W24D26,B,B,B,W25D39,B"
    ",B,B,W26A18,W,W,B,B,B,W27A25,W,W,W,W,W,W,B,W28A41,W,W"
    ",B,B,B,W,B,B,B,B,B,W,B,W,B,W,B,W29D42,B,W,B"
    ",B,B,W30A17,W,W,B,B,B,B,B,B,B,W31A38,W,W,W,W,W,W"
    ",B,W32D15,B,W,B,B,B,W33D34,B,W34D37,B,W35D28,B,W,B,W,B,W,B"
    ",W36A14,W,W,W,W,B,W37A27,W,W,W,W,W,W,W,W,B,W38A40,W,W"
    ",B,W,B,W,B,W39D36,B,W,B,W,B,W,B,W,B,W40D30,B,W,B"
    ",W41A16,W,W,B,W42A35,W,W,W,W,B,W43A33,W,W,B,W44A31,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,W45D32,B,W,B,B,B"
    ",B,B,B,B,B,B,B,B,B,B,W46A29,W,W,W,W,W,W,B,B"
    ",B,B,B,B,B,B,B,B,B,B,B,W,B,W,B,W,B,B,B";

// Side 19, template 9: 45 answers.
const char* const kT4_9 =
    ",B,W1D28,B,W2D30,B,W3D25,B,B,B,W4D31,B,B,B,W5D1,B,B,B,B,B"
    ",W6A27,W,W,W,W,W,W,B,W7A32,W,W,B,W8A45,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W9D23,B,W,B,B,B,W,B,W10D44,B,B,B"
    ",W11A29,W,W,B,W12A24,W,W,W,W,W,W,B,W13A43,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W,B,W14D41,B,W,B,W,B,W15D3,B"
    ",B,B,B,B,W16A26,W,W,W,W,B,W17A40,W,W,W,W,B,W18A39,W,W"
    ",B,B,B,B,B,W,B,W,B,B,B,W,B,W,B,B,B,W,B"
    ",B,B,B,B,B,B,W19A33,W,W,B,W20A42,W,W,W,W,B,W21A38,W,W"
    ",B,B,B,B,B,W22D21,B,W,B,B,B,W,B,W,B,W23D5,B,W,B"
    ",B,B,B,B,W24A22,W,W,W,W,B,B,B,W25A2,W,W,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W26D37,B,W27D7,B,W,B,W,B,W,B"
    ",B,B,W28A34,W,W,W,W,B,W29A36,W,W,W,W,B,W30A4,W,W,W,W"
    ",B,W31D18,B,B,B,W,B,W32D14,B,W,B,W,B,W33D9,B,W,B,W,B"
    ",W34A19,W,W,B,W35A20,W,W,W,W,B,W36A6,W,W,W,W,W,W,B,B"
    ",B,W,B,W37D16,B,W,B,W,B,W38D35,B,W,B,W,B,W,B,W39D11,B"
    ",W40A17,W,W,W,W,B,W41A8,W,W,W,W,W,W,W,W,B,W42A12,W,W"
    ",B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,W43D13,B,W,B"
    ",B,B,W44A15,W,W,W,W,W,W,B,B,B,W45A10,W,W,W,W,W,W"
    ",B,B,B,W,B,B,B,W,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 10: 40 answers.
const char* const kT4_10 =
    ",B,B,B,B,B,B,B,B,B,W1D37,B,B,B,W2D28,B,W3D38,B,B,B"
    ",B,B,B,B,B,B,B,B,W4A36,W,W,W,W,W,W,W,W,B,B"
    ",B,B,B,W5D15,B,W6D13,B,B,B,W,B,B,B,W,B,W,B,W7D33,B"
    ",B,B,W8A17,W,W,W,W,B,B,B,W9A39,W,W,W,W,B,W10A34,W,W"
    ",B,B,B,W,B,W,B,B,B,W11D31,B,B,B,W,B,W12D35,B,W,B"
    ",B,B,W13A16,W,W,W,W,B,B,W,B,B,W14A32,W,W,W,W,W,W"
    ",B,W15D18,B,W,B,W,B,B,B,W,B,W16D30,B,W,B,W,B,W,B"
    ",W17A14,W,W,W,W,W,W,B,W18A29,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W19D11,B,W,B,W,B,W,B,W20D26,B,B,B"
    ",W21A19,W,W,B,W22A12,W,W,W,W,B,B,B,W23A27,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W,B,W24D3,B,B,B,W,B,W,B,W25D24,B"
    ",B,B,B,B,B,B,W26A10,W,W,W,W,B,B,B,W27A25,W,W,W,W"
    ",B,B,B,B,B,W28D5,B,W,B,W,B,W29D21,B,B,B,W,B,W,B"
    ",B,B,B,B,W30A9,W,W,B,W31A20,W,W,W,W,B,B,B,B,W,B"
    ",B,B,B,W32D7,B,W,B,B,B,W,B,W,B,W33D22,B,W34D40,B,W,B"
    ",B,B,W35A4,W,W,W,W,W,W,W,W,B,W36A23,W,W,W,W,W,W"
    ",B,W37D8,B,W,B,W,B,B,B,W,B,W38D1,B,W,B,W,B,W,B"
    ",W39A6,W,W,W,W,W,W,B,W40A2,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,B,B,B,B";

// Side 19, template 11: 42 answers.
const char* const kT4_11 =
    ",B,W1D26,B,B,B,W2D29,B,W3D31,B,B,B,W4D4,B,B,B,B,B,B,B"
    ",W5A28,W,W,B,W6A30,W,W,W,W,B,W7A5,W,W,B,B,B,B,B,B"
    ",B,W,B,W8D24,B,W,B,W,B,W9D6,B,W,B,W10D2,B,B,B,B,B"
    ",W11A25,W,W,W,W,W,W,B,W12A3,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W,B,W,B,W13D8,B,W,B,W,B,W,B,W14D33,B,B,B"
    ",W15A27,W,W,W,W,B,W16A7,W,W,W,W,B,W17A32,W,W,W,W,B,B"
    ",B,W,B,W,B,W18D10,B,W,B,W,B,B,B,W,B,W,B,W19D35,B"
    ",B,B,W20A9,W,W,W,W,W,W,B,B,B,W21A34,W,W,B,W22A37,W,W"
    ",B,B,B,W,B,W,B,W,B,B,B,W23D18,B,W,B,B,B,W,B"
    ",B,B,B,B,W24A11,W,W,W,W,B,W25A19,W,W,W,W,B,W26A36,W,W"
    ",B,W27D21,B,W28D23,B,W,B,W,B,W29D13,B,W,B,W,B,W30D38,B,W,B"
    ",B,W,B,W,B,W,B,B,W31A1,W,W,W,W,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,B,B,W,B,W,B,W,B,W,B,W,B"
    ",W32A20,W,W,W,W,W,W,B,W33A17,W,W,W,W,B,W34A42,W,W,B,B"
    ",B,W,B,W,B,W,B,W35D15,B,W,B,W,B,B,B,W,B,W36D40,B"
    ",W37A22,W,W,B,W38A12,W,W,W,W,W,W,B,B,B,W39A39,W,W,W,W"
    ",B,W,B,B,B,W,B,W,B,W,B,W40D16,B,B,B,W,B,W,B"
    ",B,B,B,B,B,B,W41A14,W,W,W,W,W,W,B,B,B,W42A41,W,W"
    ",B,B,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,W,B";

// Side 19, template 12: 46 answers.
const char* const kT4_12 =
    ",B,B,B,W1D11,B,W2D14,B,W3D13,B,B,B,W4D19,B,W5D25,B,W6D21,B,B,B"
    ",B,B,W7A12,W,W,W,W,W,W,B,W8A20,W,W,W,W,W,W,B,B"
    ",B,W9D16,B,W,B,W,B,W,B,W10D27,B,W,B,W,B,W,B,W11D23,B"
    ",W12A15,W,W,W,W,B,B,B,W13A26,W,W,W,W,B,W14A22,W,W,W,W"
    ",B,W,B,W,B,W15D17,B,W16D9,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W17A10,W,W,W,W,W,W,B,W18A28,W,W,B,B,B,W19A24,W,W"
    ",B,B,B,W,B,W,B,W,B,W20D29,B,W,B,B,B,W21D35,B,W,B"
    ",B,B,B,B,B,B,W22A18,W,W,W,W,W,W,B,W23A44,W,W,B,B"
    ",B,W24D4,B,B,B,W25D7,B,W,B,W,B,W,B,W26D37,B,W,B,B,B"
    ",W27A6,W,W,B,W28A8,W,W,W,W,B,B,B,W29A36,W,W,W,W,B,B"
    ",B,W,B,W30D2,B,W,B,W,B,B,B,W31D33,B,W,B,W,B,B,B"
    ",W32A3,W,W,W,W,W,W,B,B,B,W33A34,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W34D30,B,W35D32,B,W,B,W,B,W,B,W36D39,B"
    ",W37A5,W,W,W,W,B,W38A31,W,W,W,W,W,W,B,W39A38,W,W,W,W"
    ",B,W,B,W,B,W40D45,B,W,B,W,B,W,B,B,B,W,B,W,B"
    ",B,B,W41A1,W,W,W,W,W,W,W,W,B,B,B,B,B,W42A43,W,W"
    ",B,B,B,W,B,W,B,W,B,W,B,B,B,W43D42,B,W44D41,B,W,B"
    ",B,B,B,B,W45A46,W,W,B,B,B,B,B,W46A40,W,W,W,W,W,W"
    ",B,B,B,B,B,W,B,B,B,B,B,B,B,W,B,W,B,W,B";

// Side 19, template 13: 42 answers.
const char* const kT4_13 =
    ",B,B,B,B,B,W1D7,B,W2D9,B,W3D11,B,B,B,W4D21,B,W5D25,B,W6D23,B"
    ",B,B,W7A8,W,W,W,W,W,W,W,W,B,W8A22,W,W,W,W,W,W"
    ",B,B,B,B,B,W,B,W,B,W,B,B,B,W,B,W,B,W,B"
    ",B,B,B,B,W9A10,W,W,W,W,B,B,B,W10A26,W,W,B,W11A24,W,W"
    ",B,B,B,W12D5,B,W,B,W,B,W13D28,B,B,B,W,B,W14D17,B,W,B"
    ",B,B,W15A6,W,W,W,W,B,W16A29,W,W,B,W17A20,W,W,W,W,B,B"
    ",B,B,B,W,B,W,B,B,B,W,B,W18D15,B,W,B,W,B,W19D19,B"
    ",W20A12,W,W,W,W,B,B,B,W21A27,W,W,W,W,B,W22A18,W,W,W,W"
    ",B,B,B,W,B,B,B,W23D3,B,W,B,W,B,W24D1,B,W,B,W,B"
    ",B,B,W25A4,W,W,W,W,W,W,B,W26A16,W,W,W,W,W,W,B,B"
    ",B,W27D35,B,W,B,B,B,W,B,W28D14,B,W,B,W,B,W,B,W29D41,B"
    ",W30A36,W,W,B,B,B,W31A2,W,W,W,W,W,W,W,W,B,W32A42,W,W"
    ",B,W,B,B,B,B,B,W,B,W,B,W,B,W,B,W33D39,B,W,B"
    ",W34A37,W,W,W,W,B,W35A13,W,W,W,W,B,W36A40,W,W,W,W,W,W"
    ",B,W,B,B,B,W37D33,B,W,B,W,B,W38D31,B,W,B,W,B,W,B"
    ",W39A34,W,W,W,W,W,W,B,B,B,W40A30,W,W,W,W,W,W,B,B"
    ",B,W,B,B,B,W,B,W41D38,B,B,B,W,B,W,B,W,B,B,B"
    ",B,W,B,B,W42A32,W,W,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,B,B,W,B,W,B,B,B,W,B,B,B,B,B,B,B";

// Side 19, template 14: 37 answers.
const char* const kT4_14 =
    ",B,W1D13,B,W2D15,B,W3D11,B,B,B,B,B,B,B,B,B,W4D3,B,W5D1,B"
    ",W6A12,W,W,W,W,W,W,B,B,B,B,B,B,B,W7A2,W,W,W,W"
    ",B,W,B,W,B,W,B,W8D9,B,B,B,W9D5,B,W10D37,B,W,B,W,B"
    ",W11A14,W,W,B,B,W,B,W,B,B,W12A4,W,W,W,W,W,W,B,B"
    ",B,W,B,W13D16,B,W,B,W,B,B,B,W,B,W,B,W,B,B,B"
    ",B,B,W14A10,W,W,W,W,W,W,B,B,W,B,W,B,W,B,B,B"
    ",B,W15D18,B,W,B,W,B,W,B,W16D7,B,W,B,W,B,W,B,B,B"
    ",W17A17,W,W,W,W,B,W18A6,W,W,W,W,W,W,B,B,B,B,B,B"
    ",B,W,B,W,B,W19D28,B,W,B,W,B,W,B,B,B,B,B,B,B"
    ",W20A30,W,W,B,W21A29,W,W,B,W22A8,W,W,W,W,W,W,B,B,B,B"
    ",B,W,B,W23D20,B,W,B,B,B,W,B,W,B,B,B,W24D32,B,B,B"
    ",W25A19,W,W,W,W,W,W,B,B,B,W26A31,W,W,W,W,W,W,B,B"
    ",B,W,B,W,B,W,B,W27D22,B,W28D24,B,W,B,B,B,W,B,W29D34,B"
    ",B,B,W30A27,W,W,B,W31A23,W,W,W,W,B,W32A33,W,W,W,W,W,W"
    ",B,W33D26,B,W,B,W34D25,B,W,B,W,B,B,B,B,B,W,B,W,B"
    ",W35A21,W,W,W,W,W,W,W,W,B,B,B,W36A35,W,W,W,W,W,W"
    ",B,W,B,W,B,W,B,W,B,B,B,B,B,B,B,W,B,W,B"
    ",B,B,B,B,B,W,B,B,B,B,B,B,B,B,B,B,W37A36,W,W"
    ",B,B,B,B,B,W,B,B,B,B,B,B,B,B,B,B,B,W,B";

const TemplateTable kTemplates{{
    {kT0_0, kT0_1, kT0_2, kT0_3, kT0_4, kT0_5, kT0_6, kT0_7, kT0_8, kT0_9, kT0_10, kT0_11, kT0_12, kT0_13, kT0_14},
    {kT1_0, kT1_1, kT1_2, kT1_3, kT1_4, kT1_5, kT1_6, kT1_7, kT1_8, kT1_9, kT1_10, kT1_11, kT1_12, kT1_13, kT1_14},
    {kT2_0, kT2_1, kT2_2, kT2_3, kT2_4, kT2_5, kT2_6, kT2_7, kT2_8, kT2_9, kT2_10, kT2_11, kT2_12, kT2_13, kT2_14},
    {kT3_0, kT3_1, kT3_2, kT3_3, kT3_4, kT3_5, kT3_6, kT3_7, kT3_8, kT3_4, kT3_10, kT3_11, kT3_12, kT3_13, kT3_14},
    {kT4_0, kT4_1, kT4_2, kT4_3, kT4_4, kT4_5, kT4_6, kT4_7, kT4_8, kT4_9, kT4_10, kT4_11, kT4_12, kT4_13, kT4_14},
}};

}  // namespace

const char* TemplateText(int sizeIdx, int templateIdx) {
    if (sizeIdx < 0 || sizeIdx > MaxSizeIdx || templateIdx < 0 || templateIdx > MaxTemplateIdx)
        return "";
    return kTemplates[sizeIdx][templateIdx];
}

}  // namespace XWords
