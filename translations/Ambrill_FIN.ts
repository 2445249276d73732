<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;Tietoja ohjelmasta Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Tila...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Liitä %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Valmis siirtoon: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Etsitään iPodia...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>iPodia ei löytynyt.
Liitä iPod ja odota, kunnes sen asema on otettu käyttöön.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Zune-ohjelmistoa ei löytynyt.
Lataa ja asenna ensin Zune-ohjelmisto.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Siirrettäviä tiedostoja ei ole valittu: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Yhtään tiedostoa ei siirretty.
Yhteys on voinut katketa.
Voit yrittää siirtoa uudelleen ja tarkistaa tuloksen.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Onnistuneesti siirrettyjä tiedostoja: %1.
%2
Voit siirtää loput tiedostot myöhemmin.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Kaikki tiedostot siirrettiin onnistuneesti.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Voit nyt irrottaa PSP-laitteen. Hauskoja hetkiä!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Laitteessa %s ei ole tarpeeksi vapaata tilaa.
Poista tiedostoja laitteesta %s tai siirrä vähemmän tiedostoja.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Poista iPod turvallisesti ennen kuin irrotat sen.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Liitä Zune tietokoneeseen ja synkronoi se Zune-ohjelmiston kanssa.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Haluatko varmasti poistaa tiedostot?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Siirto valmis.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP:tä ei voitu poistaa turvallisesti: asema on varattu tai järjestelmän levypalveluun (udisks2) ei saada yhteyttä.
Poista se tiedostonhallinnassa ennen kuin irrotat sen.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Virhe avattaessa kohdetta</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Laite %2 ei tue tiedostotyyppiä (%1).</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Virhe avattaessa tiedostoa %1 laitteessa %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Yhteys laitteeseen %1 katkesi.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Siirto peruutettiin.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Tiedostovirhe.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Tiedostovirhe: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambroskin kehittää ja julkaisee Orvex Software. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambroskin kehittää ja julkaisee Tamsel Media. Kaikki oikeudet pidätetään.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Opastus</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Lisää valitut tiedostot jonoon</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Poista valitut tiedostot jonosta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Lähetä jonossa olevat tiedostot laitteisiinsa</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Pysäytä siirto</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Lähetettävät tiedostot</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Jonossa olevat tiedostot ja laitteen tiedostot</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Kohdelaitteet</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Siirron edistyminen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Opastus</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Lisätyt tiedostot kohteesta %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Ei lisätty: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Ei lähetetty (peruttu)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Ei lähetetty</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Ohitettu: laitteessa on jo tämän niminen tiedosto.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Siirto pysäytettiin.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Ei jonossa</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Laitteessa</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Verkkoselainta ei voitu avata. Sivun osoite:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Siirto valmis</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Onnistuneesti siirretyt tiedostot</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Tiedostot, joiden siirto epäonnistui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Siirto valmis</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Onnistuneesti siirretyt tiedostot</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Tiedostot, joiden siirto epäonnistui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Kohdelaitteet</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Yhtään tiedostoa ei siirretty: laitteessa on jo näiden nimiset tiedostot.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Siirron koko</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Vapaa tila</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Käytetty tila</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP-asema</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Siirron koko</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Vapaa tila</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Käytetty tila</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>iPodin tietokantaa ei voi lukea.
iPodiin ei lähetetä mitään, ja sen tietokanta jätetään ennalleen.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>iPodia ei voi käyttää ilman libgpodia.
Asenna paketti libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Käynnistä Zune-ohjelmisto, kun siirto on valmis</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Tiedostot lisätään Zune-ohjelmiston kirjastoon.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Käynnistä Zune-ohjelmisto, kun siirto on valmis</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Tämän tietokoneen tiedostot.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Paikalliseen kansioon ei siirretä mitään. Käynnistä Ambrill tehtävästä, jos haluat siirtää tiedostoja laitteeseen.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Asetussivut</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Jos siirrettäessä löytyy samanniminen tiedosto</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Jos siirrettäessä löytyy samanniminen tiedosto</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Kun siirto on valmis</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Pidä iPod liitettynä</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Poista iPod turvallisesti</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Kun siirto on valmis</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Pidä iPod liitettynä</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Poista iPod turvallisesti</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Kun siirto on valmis</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Poista USB-laite turvallisesti</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Jätä USB-laite kytketyksi</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Kun siirto on valmis</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Poista USB-laite turvallisesti</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Jätä USB-laite kytketyksi</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Tiedostojen lisääminen Zune-kirjastoon</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Älä kopioi (lisää Tamsel-tulostekansio Zunen valvottuihin kansioihin)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopioi tiedostot olemassa olevaan Zunen valvottuun kansioon</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Tiedostojen lisääminen Zune-kirjastoon</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Älä kopioi (lisää Tamsel-tulostekansio Zunen valvottuihin kansioihin)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Älä kopioi (lisää Orvex-tulostekansio Zunen valvottuihin kansioihin)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopioi tiedostot olemassa olevaan Zunen valvottuun kansioon</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Lataa ja asenna Zune-ohjelmisto.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Kannettavat soittimet (MTP): tiedostot siirretään soittimen videokansioon.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Kannettavat soittimet (MTP): tiedostot siirretään soittimen videokansioon.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Toinen siirto (prosessi %1) käsittelee jonossa olevia tiedostoja. Käynnistä Ambrosk uudelleen, kun se on valmis.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Mihin laitteeseen nämä tiedostot lähetetään?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (valmis)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (ei yhdistetty)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profiilia ei voi lukea)</translation>
    </message>
</context>
</TS>
