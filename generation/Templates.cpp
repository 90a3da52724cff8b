#include "generation/XWords.h"

namespace XWords {

const char* TemplateText(int sizeIdx, int templateIdx) {
    if (sizeIdx == 0 && templateIdx == 7)
        return ",B,B,B,B,B,W1D3,B,B,B,B,B,B,B,B,B,W2A4,W,W,B,B,B,B,B,B,B,W3D1,B,W,B,W4D5,B,B,B,B,B,W5A2,W,W,W,"
               "W,W,W,B,B,B,W6D8,B,W,B,W,B,W,B,W7D10,B,W8A7,W,W,W,W,B,W9A9,W,W,W,W,B,W,B,W,B,W10D11,B,W,B,W,"
               "B,B,B,W11A6,W,W,W,W,W,W,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W12A12,W,W,B,B,B,B,B,B,B,B,B,W,B,B,"
               "B,B,B";
    return "";
}

}  // namespace XWords
