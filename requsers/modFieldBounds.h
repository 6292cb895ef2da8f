// Edits of a stored text are bounded by the width of its field: what does not fit is not
// taken, and the user is told so at once instead of finding the text cut (or refused) later.
#pragma once

class QLineEdit;

// Sets Edit's maximum length to Size characters (nothing for a Size of 0) and warns, once
// per burst of refused input, when typed or pasted text went past it.
void BoundByField(QLineEdit* Edit, int Size);
