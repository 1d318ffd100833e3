/*
 * Supplies the two help texts that ServerSaveActivity shows in its message windows. Each function
 * builds one string on its first call and hands out a reference to it, so callers share the text.
 * The neighbouring literals and the two colour macros are joined at compile time into that one
 * string, and the macros are undefined after the last function, so a further text has to stand
 * above that point.
 */
#include "gui/save/UploadHelpTexts.h"

// Highlighted phrases start in the toolkit's teal and go back to white.
#define HI "\bt"
// Each macro adds two characters, the \b control character and a letter, so HI "name" END is 2 + 4
// + 2 = 8 characters long. A phrase without END would stay teal up to the next colour code. Keep a
// space between a closing quote and a macro name: C++ reads a name that touches the quote as a
// literal suffix and does not expand it.
#define END "\bw"

// The text describes what other code does and names its controls, such as the "Publish" box that
// ServerSaveActivity::MakeFields creates. A change to such a label or behaviour needs a change
// here too.
const std::string &PublishingInfoText()
{
	// Line breaks between the literals add nothing to the text. The space between two words has to
	// stand inside a literal, as in "found by " before "searching"; a blank line on screen comes
	// from \n\n.
	static const std::string text =
	    "A save on the service is either " HI "published" END " or " HI "unpublished" END
	    ". You choose which with the " HI "Publish" END
	    " box when you upload it; a new save is unpublished unless you tick the box.\n\n" HI "Published saves" END
	    " are listed for everybody: they show up in the listing by date, can be found by "
	    "searching, and their votes count toward your public average score on your profile. Publish a save when "
	    "you are happy for anyone to find it, play with it and vote on it.\n\n" HI "Unpublished saves" END
	    " are left out of the listing by date and out of other people's searches, and "
	    "they do not count toward your average score. They are not secret, though: anybody who knows a save's id "
	    "can still open it, so you can share an unpublished save with friends simply by giving them its id.\n\n"
	    "To " HI "re-upload quickly" END ", use the left side of the split re-save button at the bottom of the "
	    "game screen: the world is sent again under the same name, with the same description and published "
	    "status, and its comments, votes and tags stay. The " HI "right side" END
	    " of that button opens this dialogue again, where you can change the description or the published status "
	    "before saving. Changing the " HI "name" END
	    " creates a new save: the new one starts without comments, votes or tags, and the old one stays as it "
	    "was.\n\n"
	    "You can also " HI "publish or unpublish later" END
	    ": open the save and re-save it with the box ticked or not, or pick your saves in the save browser under " HI
	    "My Own" END " and use the Publish or Unpublish button that appears while saves are selected.\n\n"
	    "Young published saves that gain popularity quickly can reach the " HI "front page" END
	    ", which everyone sees first when they open the browser. Moderators may also promote a save to the front "
	    "page or take it off it.\n\n"
	    "Every upload of a save under the same name is kept as a version. A short " HI "save history" END
	    " can be viewed from a save's context menu in the browser (right-click a save and choose View History), "
	    "so an older version can always be opened again.";
	// The static string lasts until the program ends, so the reference stays good after the
	// message window closes.
	return text;
}

// Rule 1 goes with the question ServerSaveActivity::Save asks before another player's work is
// published: both call for the author's permission.
const std::string &UploadRulesText()
{
	// The rule numbers are typed into the literals, so a rule added or taken out in the middle
	// means renumbering those after it by hand.
	static const std::string text =
	    "The save service is shared by players of every age from all over the world. To keep it a place where "
	    "people enjoy sharing what they build, every uploaded save must follow these rules. Moderators remove "
	    "saves that break them, and accounts that keep breaking them may lose the right to upload.\n\n"
	    "1. " HI "Make your own work." END
	    " Do not upload somebody else's save as yours. Building on another save is welcome, but say so in the "
	    "description and do not publish it under your name without the author's permission.\n\n"
	    "2. " HI "No offensive content." END
	    " No hateful, obscene or sexual images, words or signs, and nothing that attacks a person or a group "
	    "for who they are.\n\n"
	    "3. " HI "No personal information." END
	    " Do not put names, addresses, phone numbers, account details or pictures of real people into saves, "
	    "signs or descriptions, yours or anyone else's.\n\n"
	    "4. " HI "No advertising or spam." END
	    " Saves are not the place to promote products, services, other sites or channels, and one save "
	    "uploaded over and over under different names is spam too.\n\n"
	    "5. " HI "No vote begging or vote trading." END
	    " Do not ask for votes in the title, description or signs, do not offer anything for votes, and do not "
	    "use extra accounts to vote on your own saves.\n\n"
	    "6. " HI "No empty or broken uploads." END
	    " A save should contain something to look at or play with. Blank worlds, single dots and tests nobody "
	    "else can use belong in your local saves, or should stay unpublished.\n\n"
	    "7. " HI "Use honest titles and tags." END
	    " The name, description and tags must describe the save. Misleading titles meant to draw clicks, and "
	    "tags that have nothing to do with the save, will be removed.\n\n"
	    "8. " HI "Do not harm other players." END
	    " No saves built to crash or freeze the game on purpose, and no scripts or signs that trick players into "
	    "harming their own computer or account.\n\n"
	    "9. " HI "Respect others in comments and descriptions." END
	    " Criticism is fine; insults, harassment, threats and flame wars are not. Disagree with a save by not "
	    "voting for it, not by attacking its author.\n\n"
	    "10. " HI "Respect the moderators' decisions." END
	    " If a save of yours was removed or demoted and you think it was a mistake, ask politely on the forum "
	    "rather than uploading it again.\n\n"
	    "If you find a save that breaks these rules, do not argue about it in its comments: open the save, use "
	    "the " HI "Report" END
	    " button and say briefly which rule it breaks. Reports are read by the moderators, who decide what to do; "
	    "false reports made to hurt an author are themselves against the rules.";
	// Built once even if two threads make the first call together, as C++11 promises for local
	// statics.
	return text;
}

#undef HI
#undef END
