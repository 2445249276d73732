<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>O &amp;aplikaci Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Stav...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Připojte zařízení %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Obecné</translation>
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
        <translation>Připraveno k přenosu: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Hledání iPodu...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Nebyl nalezen žádný iPod.
Připojte iPod a počkejte, až se připojí jeho jednotka.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Software Zune nebyl nalezen.
Nejprve si stáhněte a nainstalujte software Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nejsou vybrány žádné soubory k přenosu: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nebyl přenesen žádný soubor.
Připojení mohlo být přerušeno.
Zkuste přenos zopakovat a zkontrolujte výsledek.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Počet úspěšně přenesených souborů: %1.
%2
Zbývající soubory můžete přenést později.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Všechny soubory byly úspěšně přeneseny.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Nyní můžete zařízení PSP odpojit. Příjemnou zábavu!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>V zařízení %s není dostatek volného místa.
Odstraňte některé soubory ze zařízení %s nebo přenášejte méně souborů.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Před odpojením iPod bezpečně odeberte.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Připojte přehrávač Zune k počítači a synchronizujte jej pomocí softwaru Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Opravdu chcete tyto soubory odstranit?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Přenos byl dokončen.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP se nepodařilo bezpečně odebrat: jednotka je zaneprázdněná nebo není dostupná systémová služba disků (udisks2).
Než zařízení odpojíte, vysuňte je ve správci souborů.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Chyba při otevírání zařízení</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Typ souboru (%1) není zařízením %2 podporován.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Chyba při otevírání souboru %1 v zařízení %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Připojení k zařízení %1 bylo přerušeno.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Přenos byl zrušen.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Chyba souboru.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Chyba souboru: %1</translation>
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
        <translation>Titulek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Aplikaci Ambrosk vyvíjí a vydává společnost Orvex Software. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Aplikaci Ambrosk vyvíjí a vydává společnost Tamsel Media. Všechna práva vyhrazena.</translation>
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
        <translation>Přenést</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Zařadit vybrané soubory do fronty</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Vyřadit vybrané soubory z fronty</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Odeslat soubory z fronty do jejich zařízení</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Zastavit přenos</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Soubory k odeslání</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Soubory ve frontě a soubory v zařízení</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Cílová zařízení</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Průběh přenosu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Přenést</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Soubory přidané z %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nepřidáno: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Neodesláno (zrušeno)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Neodesláno</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Přeskočeno: soubor s tímto názvem už v zařízení je.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Přenos byl zastaven.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Není ve frontě</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>V zařízení</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Nepodařilo se otevřít webový prohlížeč. Stránka je na adrese:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Přenos dokončen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Úspěšně přenesené soubory</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nepřenesené soubory</translation>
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
        <translation>Přenos dokončen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Úspěšně přenesené soubory</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nepřenesené soubory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Cílová zařízení</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nebyl přenesen žádný soubor: soubory s těmito názvy už v zařízení jsou.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Velikost přenosu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Volné místo</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Využité místo</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Jednotka PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Velikost přenosu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Volné místo</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Využité místo</translation>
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
        <translation>Databázi iPodu nelze přečíst.
Do iPodu se nic neodešle a jeho databáze zůstane beze změny.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Bez knihovny libgpod nelze iPod používat.
Nainstalujte balíček libgpod4.</translation>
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
        <translation>Po dokončení přenosu spustit software Zune</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Soubory se přidají do knihovny softwaru Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Po dokončení přenosu spustit software Zune</translation>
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
        <translation>Soubory v tomto počítači.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Do místní složky se nic nepřenáší. Chcete-li přenést soubory do zařízení, spusťte Ambrill z úlohy.</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Stránky nastavení</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Pokud při přenosu již existuje soubor se stejným názvem</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Pokud při přenosu již existuje soubor se stejným názvem</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení přenosu</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ponechat iPod připojený</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpečně odebrat iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení přenosu</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ponechat iPod připojený</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpečně odebrat iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení přenosu</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpečně odebrat zařízení USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ponechat zařízení USB připojené</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení přenosu</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpečně odebrat zařízení USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ponechat zařízení USB připojené</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Přidávání souborů do knihovny Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovat (přidat výstupní složku Tamsel do sledovaných složek Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopírovat soubory do existující sledované složky Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Přidávání souborů do knihovny Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovat (přidat výstupní složku Tamsel do sledovaných složek Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovat (přidat výstupní složku Orvex do sledovaných složek Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopírovat soubory do existující sledované složky Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Stáhněte a nainstalujte software Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Přenosné přehrávače (MTP): soubory se ukládají do složky videí přehrávače.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Přenosné přehrávače (MTP): soubory se ukládají do složky videí přehrávače.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Jiný přenos (proces %1) pracuje se soubory ve frontě. Spusťte Ambrosk znovu, až skončí.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Do kterého zařízení odeslat tyto soubory?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (připraveno)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepřipojeno)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profil nelze přečíst)</translation>
    </message>
</context>
</TS>
