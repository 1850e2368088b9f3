#pragma once

// The text of the welcome dialog shown at the first start: where to begin,
// that help follows the page, and why an anti-virus program may warn.
inline const char* WelcomeMarkup()
{
    return
    "<font size=\"+4\" color=\"TLText\" face=\"Tahoma\">"
    "<br><br>&bull;  One of the first things you'll want to do with Tellomir is to enter information about your staff.  Press the Staff icon on the left menu bar to launch the wizard.  From there you can add new staff members or edit existing ones."
    "<br><br>&bull;  Tellomir has topic-sensitive help.  When you press the help button from within a wizard, if there is help specific to that page you will be taken there.  Otherwise you will get the top-level Tellomir help.  From there you can navigate to any topic you wish.  "
    "Although we've designed Tellomir to be easy to use, we recommend you read through the help file before you get started."
    "<br><br><br>NOTE:     Tellomir uses E-mail to send pre-evaluation questionnaires.  "
    "Since some viruses operate by hijacking your E-mail client, your anti-virus software may warn you when Tellomir is accessing E-mail.  "
    "Tellomir only sends E-mails to those you've specified in your pre-evaluation questionnaires.  It is safe for you to configure your anti-virus software to allow this access."
    "</font>";
}
